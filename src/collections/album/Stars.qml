import QtQuick
import engine

Row {
    id: stars

    property real size: 100

    Picture { objectName: "Image_Star_0"; width: stars.size; height: stars.size; source: "Item/star" }
    Picture { objectName: "Image_Star_1"; width: stars.size; height: stars.size; source: "Item/star" }
    Picture { objectName: "Image_Star_2"; width: stars.size; height: stars.size; source: "Item/star" }
}
