// What the bag holds besides cards, and what compounding and the exchanges ask for.
// These records are merged in place: they read only the keys that are present.
#pragma once

#include "Classes/data/BaseModel.h"
#include "Classes/data/ItemCode.h"

#include <string>
#include <vector>

class Formula : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int fid = 0;
    std::string pic;
    std::string name;
    int type = 0; ///< 1 shirt, 2 shorts
    int sort = 0; ///< shown as its quality
    int team_id = 0;
    int equip_id = 0;
    int num = 0;
    int need_num = 1;
    int price = 0;
};

/// A formula that upgrades one particular shirt or pair of shorts.
class Formula2 : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int fid = 0;
    std::string pic;
    std::string name;
    int type = 0; ///< 7 shirt, 8 shorts
    int sort = 0;
    int equip_id = 0; ///< the card_id that it upgrades
    int num = 0;
};

/// The fixed name and picture code of a material.
struct MaterialKind {
    const char* name;
    const char* code; ///< "ml", "xw", "qhy"
};

/// Null unless the pid is 1, 2 or 3.
const MaterialKind* findMaterial(int pid);

/// A stock of one material.
class Props : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int pid = 0;
    std::string pic;
    std::string name;
    std::string desc;
    int num = 0;
    int need_num = 0;
    int price = 0;
};

/// The particular fragment that a compound needs.
class Frag : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int id = 0;
    int need_num = 0;
    int num = 0;
    int price = 0;
    std::string pic;
    std::string name;
};

class BoxItem : public BaseModel {
public:
    /// What a box without a name is called.
    static constexpr char kPlainName[] = "宝箱";

    void loadFromValue(const engine::Json& json) override;

    int id = 0;
    std::string name;
    int sort = 0;
    int num = 0;
    std::string desc;
};

/// An offer of the exchange that turns normal fragments into one card's own fragments or formula.
class AssignUIItem : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    ItemCode kind = ItemCode::None; ///< the kind of card; set by the store
    int id = 0;
    std::string card_ico;
    std::string f_name;
    int need_normal = 0; ///< the price of a fragment
    int my_normal = 0;
    int need_frag = 0;
    int my_frag = 0;
    int fid = 0;
    int need_normal2 = 0; ///< the price of a formula
    int my_formula = 0;
};

/// Unlike the records above, it reads its keys whether they are present or not.
class ClothesFormula : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::vector<std::string> teams;
    int need_frag = 0;
};

class JacketFormula : public ClothesFormula {};
class PantsFormula : public ClothesFormula {};
