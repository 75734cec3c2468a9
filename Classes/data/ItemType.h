// One item as the server packs it: "type:id:count[:level][|name[:picture[:quality]]]", or "9:low|high:count" for shoes
// of a range of grades. A list of items is joined by ",".
#pragma once

#include "Classes/data/ItemCode.h"

#include <string>
#include <string_view>

class ItemType {
public:
    static ItemType parse(std::string_view packed);

    /// Sets the fields that it finds and leaves the others.
    void loadFromString(std::string_view packed);
    /// Such as "500银币"; empty for boxes and unknown types.
    std::string formatString() const;

    ItemCode type = ItemCode::None;
    int id = 0;
    int count = 0;
    int level = 0; ///< for shoes, the grade
    int quality = 0;
    std::string name;
    std::string picture;
    int star = 0; ///< never packed

private:
    void loadShoesRange(std::string_view packed);
    void loadHead(std::string_view head);
    void loadTail(std::string_view tail);
};
