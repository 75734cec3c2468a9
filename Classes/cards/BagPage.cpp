/*
 * Sizes a list by its PackageLayer parent, so the page must already be attached there.
 */
#include "Classes/cards/BagPage.h"

#include "Classes/compound/PackageLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void BagPage::addList(SelectList* list)
{
    page::addList(*this, list, as<PackageLayer>(getParent())->getTabContentHeight());
    list->setDelegate(this);
}
