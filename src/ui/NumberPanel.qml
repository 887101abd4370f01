import QtQuick

// Supporters, funds or votes, written by TextProcessorHelper::NumberProcessor.
ValueRow {
    id: panel

    ValuePiece { objectName: "Text_NegativeText"; of: panel; text: "-"; visible: false }
    ValuePiece { objectName: "Text_BillionValue"; of: panel; visible: false }
    ValuePiece { objectName: "Text_BillionText"; of: panel; text: "億"; isUnit: true; visible: false }
    ValuePiece { objectName: "Text_MillionValue"; of: panel; visible: false }
    ValuePiece { objectName: "Text_MillionText"; of: panel; text: "萬"; isUnit: true; visible: false }
    ValuePiece { objectName: "Text_OtherValue"; of: panel; text: "0" }
}
