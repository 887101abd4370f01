import QtQuick
import engine

LabScene {
    title: "Labs"
    about: "從第二組民眾裡，請出編號 17 的那一位。"

    Picture { objectName: "Img"; anchors.centerIn: parent; width: 720; height: 840 }
}
