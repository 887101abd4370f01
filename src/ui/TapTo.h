#pragma once

#include "ui/Screen.h"
