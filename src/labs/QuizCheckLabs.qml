import QtQuick
import ui

LabScene {
    title: "QuizCheckLabs"
    about: "把內建的題目一題一題讀進紀錄。"

    Bar { objectName: "Slider_Progress"; anchors.centerIn: parent; width: 1100; height: 90 }
    LabButtons {
        Button { objectName: "Button_CheckQuiz"; text: "檢查事件題" }
        Button { objectName: "Button_CheckNormalQuiz"; text: "檢查一般題" }
    }
}
