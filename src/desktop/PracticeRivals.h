#pragma once

#include <QStringList>
#include <vector>

#include "platform/Table.h"

// The made-up players who keep a lone machine company. Each name says that it is only practice.
namespace tollivar::PracticeRivals {

QStringList Names();
// Their public profiles.
std::vector<TableRow> Rows();

}  // namespace tollivar::PracticeRivals
