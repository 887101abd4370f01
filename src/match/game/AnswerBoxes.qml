import QtQuick

Column {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1300
    spacing: 42

    AnswerBox { index: 0 }
    AnswerBox { index: 1 }
    AnswerBox { index: 2 }
}
