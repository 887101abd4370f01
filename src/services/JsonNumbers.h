#pragma once

#include <QJsonValue>
#include <optional>

namespace tollivar {

// None for anything but a whole number that fits an int.
inline std::optional<int> WholeNumber(const QJsonValue& value) {
    if (!value.isDouble() || value.toInt() != value.toDouble()) return std::nullopt;
    return value.toInt();
}

}  // namespace tollivar
