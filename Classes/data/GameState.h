// Everything that the store knows about one player on one game server. Answers overwrite it; the server has the truth.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/AlbumRecords.h"
#include "Classes/data/ClothesCard.h"
#include "Classes/data/ConfigRecords.h"
#include "Classes/data/ItemRecords.h"
#include "Classes/data/ListRecords.h"
#include "Classes/data/RoleCard.h"
#include "Classes/data/SelfInfo.h"
#include "Classes/data/Shoes.h"
#include "Classes/data/StageRecords.h"

#include <map>
#include <string>

/// Lists of records under their section keys.
template <class T>
using Groups = std::map<std::string, engine::Vector<T>>;

struct GameState {
    engine::Ref<SelfInfo> selfInfo; ///< null until the game is entered

    // The collection and the bag.
    engine::Vector<RoleCard> roleCards;
    engine::Vector<ShirtCard> shirtCards;
    engine::Vector<ShortsCard> shortsCards;
    /// The answer that removed each card (sold, swallowed, compounded), so that an older one does not bring it back.
    std::map<std::pair<CardKind, int>, door::Sequence> cardsRemovedBy;
    std::map<std::string, int> freeShoes; ///< idle pairs, by shoe id in decimal
    engine::Vector<Props> props;
    engine::Vector<Formula> formulas;
    Groups<Formula2> formulas2;
    engine::Vector<BoxItem> boxes;

    // Lists.
    engine::Vector<MailInfo> mails;
    engine::Vector<NewbiewAward> newbieAwards;
    engine::Vector<TotalLoginAward> totalLoginAwards;
    engine::Vector<LevelAward> levelAwards;
    engine::Vector<VipAward> vipAwards;
    engine::Vector<Rank> rankList;
    engine::Vector<ArenaListItem> rankItems;
    engine::Vector<RankRuleItem> rankRules;
    engine::Vector<Broadcast> broadcasts;
    int maxBroadcastId = 0;
    Groups<AlbumRole> albumRoleMap;
    Groups<AlbumClothes> albumClothesMap;
    Groups<AssignUIItem> assignCardMap;
    Groups<AssignUIItem> assignShirtMap;
    Groups<AssignUIItem> assignShortMap;
    std::map<std::string, int> activityStatusMap; ///< not 0 for the activity pages that are shown

    // Stages, as far as they have been fetched.
    engine::Vector<Section> sections;
    engine::Vector<Chapter> chapters;
    engine::Vector<Task> tasks;
    engine::Vector<Elite> elites;
    engine::Vector<WrapInfo> elites2;
    engine::Vector<ActOut> actOuts;
    engine::Vector<ActInner> actInners;
    LeagueInfo leagueInfo;

    // Configuration.
    engine::Vector<Shoes> shoesConfigs;
    Groups<Shoes> shoesLevelMap;
    engine::Vector<LevelConfig> levelConfigs;
    engine::Vector<PosLevel> posLevels;
    engine::Vector<Strategy> strategies;

    // What screens leave for each other.
    bool showlevelup = false;     ///< the level-up popup is due when the reward overlays close
    int givePower = 0;            ///< the stamina that came with that level
    int awardLevel = 0;           ///< the level whose reward waits to be offered
    bool awardsRequested = false; ///< the home screen has asked for the award lists
    bool popNotice = false;       ///< the notice page is to open by itself
    int freePowerStatus = 0;      ///< 2 while free stamina can be claimed
    door::Sequence freePowerStatusSetBy = 0;
    std::string nextGuideName; ///< the tutorial that starts when the overlays close

    // The ids of the cards that the tutorial points at in the selection lists.
    int guideRoleId1 = 0;
    int guideRoleId2 = 0;
    int guideRoleId3 = 0;
    int guideRoleId4 = 0;
    int guideRoleId5 = 0;
    int guideRoleId6 = 0;
    int guideShirtId1 = 0;
    int guideShirtId2 = 0;
    int guideShirtId3 = 0;
    int guideShirtId4 = 0;
    int guideShortId1 = 0;
    int guideShortId2 = 0;
    int guideShortId3 = 0;
    int guideShortId4 = 0;
};
