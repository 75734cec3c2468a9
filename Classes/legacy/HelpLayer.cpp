/*
 * Lets the base layer enter first, then reports the event enterHelp.
 */
#include "Classes/legacy/HelpLayer.h"

#include "Classes/core/OSNative.h"

void HelpLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterHelp");
}
