import QtQuick
import ui

Popup {
    component Mail: ChoiceRow {
        id: mail

        required property int year
        property string hint

        objectName: "Button_Letter_" + year
        color: Theme.gold
        symbol: interactable ? "💌" : "📪"
        note: interactable ? "再讀一次，還是會感動" : hint

        Icon {
            objectName: "Image_Letter_" + mail.year
            x: mail.width - 140
            y: 50
            name: "lock"
            color: Theme.slate
        }
    }

    title: "總部信箱"
    cardName: "Letter"
    closeName: "Button_LetterClose"
    cardHeight: 980

    Message { y: 130; size: Theme.body; text: "讀過的信都收在這裡，一封也沒丟。" }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        spacing: 54

        Mail { year: 2020; text: "第一封信"; hint: "選完 8 場，郵差就會上門" }
        Mail { year: 2024; text: "第二封信"; hint: "有候選人升到 25 級就會寄來" }
    }
}
