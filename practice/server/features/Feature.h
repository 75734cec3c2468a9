// What every feature needs. Each is one source file in this folder, which adds its routes and hooks to the table.
#pragma once

#include "practice/server/core/Call.h"
#include "practice/server/core/Records.h"
#include "practice/server/core/Tables.h"
#include "practice/server/core/Text.h"
#include "practice/server/model/Growth.h"
