// Just enough to write the XML property lists of sheets and particle effects.
#pragma once

#include <string>

namespace art::plist {

inline std::string field(const std::string& key, const std::string& type, const std::string& value)
{
    return "<key>" + key + "</key><" + type + '>' + value + "</" + type + ">\n";
}

inline std::string document(const std::string& fields)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + fields +
           "</dict>\n</plist>\n";
}

} // namespace art::plist
