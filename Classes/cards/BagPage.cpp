#include "Classes/cards/BagPage.h"

#include "Classes/compound/PackageLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void BagPage::addList(SelectList* list)
{
    const auto* bag = as<PackageLayer>(getParent());
    page::addList(*this, list, bag ? bag->getTabContentHeight() : page::contentHeight());
    list->setDelegate(this);
}
