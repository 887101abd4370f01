import QtQuick

// A vote rate, written by TextProcessorHelper::PercentageProcessor.
ValueRow {
    id: panel

    ValuePiece { objectName: "Text_NegativeText"; of: panel; text: "-"; visible: false }
    ValuePiece { objectName: "Text_Value"; of: panel; text: "0" }
    ValuePiece { objectName: "Text_Percent"; of: panel; text: "%"; isUnit: true }
}
