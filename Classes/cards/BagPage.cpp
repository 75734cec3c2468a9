#include "Classes/cards/BagPage.h"

#include "Classes/widgets/PageFrame.h"

using namespace engine;

void BagPage::addList(SelectList* list)
{
    // WIRE(PackageLayer): the height is as<PackageLayer>(getParent())->getTabContentHeight()
    page::addList(*this, list);
    list->setDelegate(this);
}
