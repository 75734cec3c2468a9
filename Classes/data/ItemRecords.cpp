/*
 * Merges JSON into the records for formulas, materials, fragments, boxes and exchange offers. Most
 * loaders touch a field only when its key is present, so a partial record with just an id and a
 * new count leaves name, picture and price as an earlier load set them. ClothesFormula is the
 * exception and takes its keys on each load. The names and codes of the materials come from a
 * fixed table, not from JSON.
 */
#include "Classes/data/ItemRecords.h"

#include "Classes/data/Fields.h"
#include "engine/base/Strings.h"

using namespace engine;

void Formula::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "fid", fid);
    fields::whenPresent(json, "pic", pic);
    fields::whenPresent(json, "name", name);
    fields::whenPresent(json, "type", type);
    fields::whenPresent(json, "sort", sort);
    fields::whenPresent(json, "team_id", team_id);
    fields::whenPresent(json, "equip_id", equip_id);
    fields::whenPresent(json, "num", num);
    // Starts at 1, unlike the same field of Props and Frag, and keeps that value until a record
    // carries the key.
    fields::whenPresent(json, "need_num", need_num);
    fields::whenPresent(json, "price", price);
}

void Formula2::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "fid", fid);
    fields::whenPresent(json, "pic", pic);
    fields::whenPresent(json, "name", name);
    fields::whenPresent(json, "type", type);
    fields::whenPresent(json, "sort", sort);
    fields::whenPresent(json, "equip_id", equip_id);
    fields::whenPresent(json, "num", num);
}

const MaterialKind* findMaterial(int pid)
{
    static constexpr MaterialKind kMaterials[] = {{"面料", "ml"}, {"纤维", "xw"}, {"强化液", "qhy"}};
    // The pid counts from 1 and the array from 0: pid 1 gives 面料, pid 3 gives 强化液, and 0 or 4
    // gives null. The array is static, so the pointer stays valid and the caller must not free it.
    return pid >= 1 && pid <= std::ssize(kMaterials) ? &kMaterials[pid - 1] : nullptr;
}

void Props::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "pid", pid);
    fields::whenPresent(json, "pic", pic);
    fields::whenPresent(json, "name", name);
    fields::whenPresent(json, "desc", desc);
    fields::whenPresent(json, "num", num);
    fields::whenPresent(json, "need_num", need_num);
    fields::whenPresent(json, "price", price);
}

void Frag::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "id", id);
    fields::whenPresent(json, "need_num", need_num);
    fields::whenPresent(json, "num", num);
    fields::whenPresent(json, "price", price);
    fields::whenPresent(json, "pic", pic);
    fields::whenPresent(json, "name", name);
}

void BoxItem::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "id", id);
    fields::whenPresent(json, "name", name);
    fields::whenPresent(json, "sort", sort);
    fields::whenPresent(json, "num", num);
    fields::whenPresent(json, "desc", desc);
}

// The loader does not touch kind, so merging a new record keeps the value that was set from
// outside.
void AssignUIItem::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "id", id);
    fields::whenPresent(json, "card_ico", card_ico);
    fields::whenPresent(json, "f_name", f_name);
    fields::whenPresent(json, "need_normal", need_normal);
    fields::whenPresent(json, "my_normal", my_normal);
    fields::whenPresent(json, "need_frag", need_frag);
    fields::whenPresent(json, "my_frag", my_frag);
    fields::whenPresent(json, "fid", fid);
    fields::whenPresent(json, "need_normal2", need_normal2);
    fields::whenPresent(json, "my_formula", my_formula);
}

void ClothesFormula::loadFromValue(const Json& json)
{
    // The list is replaced, not extended: "a,b" gives the two teams "a" and "b".
    teams = split(json["team"].text(), ',');
    fields::always(json, "need_frag", need_frag);
}
