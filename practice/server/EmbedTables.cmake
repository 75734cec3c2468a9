# Writes OUTPUT, a source file that holds the text of each file in TABLES under the file's name.

set(rows "")
foreach(table IN LISTS TABLES)
    get_filename_component(name "${table}" NAME_WE)
    file(READ "${table}" text)
    string(APPEND rows "        {\"${name}\", R\"table(${text})table\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"practice/server/core/Tables.h\"

std::map<std::string_view, std::string_view> practice::embeddedTables()
{
    return {
${rows}    };
}
")
