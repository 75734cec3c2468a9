// Everything that a screen's source needs of the engine and the application core.
#pragma once

#include "Classes/core/AnimateUtil.h"
#include "Classes/core/BaseLayer.h"
#include "Classes/core/CommonUtil.h"
#include "Classes/core/DialogLayer.h"
#include "Classes/core/Envelope.h"
#include "Classes/core/Fonts.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Logging.h"
#include "Classes/core/OSNative.h"
#include "Classes/core/Overlay.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/core/TapGuard.h"
#include "Classes/core/Toast.h"
#include "Classes/core/WaitDialog.h"
#include "analytics/Analytics.h"
#include "engine/Engine.h"
