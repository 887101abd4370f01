import QtQuick
import engine
import ui

Popup {
    objectName: "Panel_Exit"
    cardName: "Exit"
    cardHeight: 1000
    title: "要下台了？"
    closable: false

    Picture { objectName: "Image_CandidatetsIcon_Exit"; anchors.horizontalCenter: parent.horizontalCenter; y: 150 }
    Label { objectName: "Text_Exit"; x: 50; y: 500; width: 1100; height: 210; size: 68 }
    Button { objectName: "Button_ExitGame"; x: 70; y: 750; width: 440; text: "離開"; color: Theme.white }
    Button { objectName: "Button_DisableExit"; x: 550; y: 750; width: 580; text: "繼續拚"; color: Theme.red }
}
