import QtQuick
import engine

// A row of three stars, of which code hides some.
Row {
    id: stars

    property real size: 100

    Picture { objectName: "Image_Star_0"; width: stars.size; height: stars.size; source: "Item/star" }
    Picture { objectName: "Image_Star_1"; width: stars.size; height: stars.size; source: "Item/star" }
    Picture { objectName: "Image_Star_2"; width: stars.size; height: stars.size; source: "Item/star" }
}
