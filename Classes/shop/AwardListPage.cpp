/*
 * Creates the list once, then refills it on every show().
 */
#include "Classes/shop/AwardListPage.h"

void AwardListPage::show()
{
    if (!list) {
        list = addRowList();
        list->setItemMargin(kRowMargin);
    }
    list->removeAllItems();
    addRows();
    announceRedDots();
}
