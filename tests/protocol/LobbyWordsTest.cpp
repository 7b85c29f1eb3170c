/*
 * Pins the texts by which the protocol's enumerations travel and are stored, for clans, the shop,
 * the challenge, the ladder, referrals and other lobby features. Most tests hand expectWireNames
 * values paired with their texts; each set is judged under its own type, so the same text may
 * serve in several. Two kinds of names get loops of their own: challenge actions, which must also
 * agree with the request and answer constants, and chest states, where a text outside the set
 * falls back to Unknown. The tests share no state and can run in any order.
 */
#include "protocol/BattlePass.h"
#include "protocol/Challenge.h"
#include "protocol/ChestSlots.h"
#include "protocol/ClanChat.h"
#include "protocol/ClanDonations.h"
#include "protocol/ClanRecords.h"
#include "protocol/Clans.h"
#include "protocol/DailyLogin.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Friends.h"
#include "protocol/GameMode.h"
#include "protocol/Inbox.h"
#include "protocol/Inventory.h"
#include "protocol/Ladder.h"
#include "protocol/Loyalty.h"
#include "protocol/Matchmaking.h"
#include "protocol/PackKinds.h"
#include "protocol/PiggyBank.h"
#include "protocol/PlayerRequests.h"
#include "protocol/Referrals.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Rewards.h"
#include "protocol/Rooms.h"
#include "protocol/Shop.h"
#include "protocol/Support.h"
#include "protocol/TutorialSteps.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {

// Stored records and the other end speak these names, so they are pinned one by one.
TEST(LobbyWordsTest, EachValueReadsBackFromItsName) {
    // Each text here equals its enumerator's spelling, capital included, whereas the sets below it
    // in this test use lower case. Changing these to match the rest would alter what is stored and
    // sent.
    expectWireNames<PiggyBankPhase>({{PiggyBankPhase::Inactive, "Inactive"},
                                     {PiggyBankPhase::Filling, "Filling"},
                                     {PiggyBankPhase::Full, "Full"},
                                     {PiggyBankPhase::Grace, "Grace"},
                                     {PiggyBankPhase::Cooldown, "Cooldown"}});
    // The clan_ prefix keeps these apart from other features' refusals such as room_not_found and
    // support_not_found, since NotFound is an enumerator in several sets. Two texts say more than
    // their enumerators: MinMedals is clan_min_medals_required and InviteSent is
    // clan_invite_already_sent.
    expectWireNames<ClanRefusal>({{ClanRefusal::NotFound, "clan_not_found"},
                                  {ClanRefusal::NotMember, "clan_not_member"},
                                  {ClanRefusal::NotAllowed, "clan_not_allowed"},
                                  {ClanRefusal::NotAlone, "clan_not_alone"},
                                  {ClanRefusal::AlreadyMember, "clan_already_member"},
                                  {ClanRefusal::LevelTooLow, "clan_level_too_low"},
                                  {ClanRefusal::JoinCooldown, "clan_join_cooldown"},
                                  {ClanRefusal::Closed, "clan_closed"},
                                  {ClanRefusal::Frozen, "clan_frozen"},
                                  {ClanRefusal::Full, "clan_full"},
                                  {ClanRefusal::Blacklisted, "clan_blacklisted"},
                                  {ClanRefusal::MinMedals, "clan_min_medals_required"},
                                  {ClanRefusal::NameInvalid, "clan_name_invalid"},
                                  {ClanRefusal::NameTaken, "clan_name_taken"},
                                  {ClanRefusal::TextTooLong, "clan_text_too_long"},
                                  {ClanRefusal::RequestGone, "clan_request_gone"},
                                  {ClanRefusal::InviteSent, "clan_invite_already_sent"},
                                  {ClanRefusal::BenefitsWait, "clan_benefits_wait"}});
    // GiftFailed belongs to this set but not to its clan_chat_ prefix, and Disabled carries the
    // cause, regulation, in its text. Code that sorted refusals by prefix would miss
    // clan_pass_gift_failed.
    expectWireNames<ClanChatRefusal>({{ClanChatRefusal::Disabled, "clan_chat_disabled_regulation"},
                                      {ClanChatRefusal::Restricted, "clan_chat_restricted"},
                                      {ClanChatRefusal::TooFast, "clan_chat_too_fast"},
                                      {ClanChatRefusal::GiftFailed, "clan_pass_gift_failed"}});
    // The texts cannot be derived from the enumerators: Cooldown and MaxLevel gain the word
    // request, and NotHeld becomes clan_donation_you_do_not_have.
    expectWireNames<DonationRefusal>({{DonationRefusal::Cooldown, "clan_donation_request_cooldown"},
                                      {DonationRefusal::MemberLimit, "clan_donation_per_member_limit"},
                                      {DonationRefusal::DailyCap, "clan_donation_daily_cap"},
                                      {DonationRefusal::ArenaLocked, "clan_donation_arena_locked"},
                                      {DonationRefusal::MaxLevel, "clan_donation_request_max_level"},
                                      {DonationRefusal::NotHeld, "clan_donation_you_do_not_have"}});
    // AlreadyBroken is said as bank_already_purchased, and BelowThreshold drops the bank_ prefix
    // that the other three carry. A search for the enumerator's words would find neither text.
    expectWireNames<PiggyBankRefusal>({{PiggyBankRefusal::NotFound, "bank_not_found"},
                                       {PiggyBankRefusal::AlreadyBroken, "bank_already_purchased"},
                                       {PiggyBankRefusal::Ineligible, "bank_ineligible"},
                                       {PiggyBankRefusal::BelowThreshold, "threshold_not_reached"}});
    expectWireNames<PassTrack>({{PassTrack::Free, "free"}, {PassTrack::Premium, "premium"}});
    expectWireNames<PassMetric>({{PassMetric::Battles, "battles"}, {PassMetric::Wins, "wins"}});
    // ClanGift's text begins with the whole text of Claim, so the two have to be compared in full
    // and not by prefix.
    expectWireNames<PassAction>(
        {{PassAction::State, "state"}, {PassAction::Claim, "claim"}, {PassAction::ClanGift, "claim_clan_gift"}});
    // The texts claim_referrer and claim_referred_players agree as far as claim_referre, so only
    // the whole text tells them apart.
    expectWireNames<ReferralAction>({{ReferralAction::SetReferrer, "set_referrer"},
                                     {ReferralAction::ClaimReferrer, "claim_referrer"},
                                     {ReferralAction::ClaimReferredPlayers, "claim_referred_players"},
                                     {ReferralAction::ClaimSocialFollow, "claim_social_follow"}});
    // Chest and ChestBoost are separate types, and the first one's text opens the second's. The
    // daily login's set calls its own type just boost, so the two vocabularies are not
    // interchangeable, even though skin, chest and cartridge occur in both.
    expectWireNames<PackItemType>({{PackItemType::Currency, "currency"},
                                   {PackItemType::Cartridge, "cartridge"},
                                   {PackItemType::Skin, "skin"},
                                   {PackItemType::Emote, "emote"},
                                   {PackItemType::Chest, "chest"},
                                   {PackItemType::ChestBoost, "chest_boost"}});
    // The battle pass's actions include state and claim, while this set has get and claim, so of
    // these two texts only claim would read in both.
    expectWireNames<LoyaltyAction>({{LoyaltyAction::Get, "get"}, {LoyaltyAction::Claim, "claim"}});
    // Unavailable, Disabled, Expired and NotPresented each keep a text of their own, so a phase
    // that is sent or stored does not lose which of them it was.
    expectWireNames<LoyaltyPhase>({{LoyaltyPhase::Available, "available"},
                                   {LoyaltyPhase::Claimed, "claimed"},
                                   {LoyaltyPhase::Unavailable, "unavailable"},
                                   {LoyaltyPhase::Disabled, "disabled"},
                                   {LoyaltyPhase::Expired, "expired"},
                                   {LoyaltyPhase::NotPresented, "not_presented"}});
    // InitialAllTime shows the plain form of a name: each capital starts a new word, and
    // underscores join them into initial_all_time.
    expectWireNames<LoyaltySource>(
        {{LoyaltySource::Monthly, "monthly"}, {LoyaltySource::InitialAllTime, "initial_all_time"}});
    expectWireNames<CampaignAction>({{CampaignAction::Preview, "preview"}, {CampaignAction::Create, "create"}});
    expectWireNames<CampaignAudience>(
        {{CampaignAudience::All, "all"}, {CampaignAudience::Users, "users"}, {CampaignAudience::Segment, "segment"}});
    // An invitation's status is worded as an outcome, accepted or rejected, while the replies
    // below are accept and reject. A reply's text is no status, so one has to be mapped to the
    // other and cannot be copied across.
    expectWireNames<ClanInviteStatus>({{ClanInviteStatus::Pending, "pending"},
                                       {ClanInviteStatus::Accepted, "accepted"},
                                       {ClanInviteStatus::Rejected, "rejected"},
                                       {ClanInviteStatus::Cancelled, "cancelled"},
                                       {ClanInviteStatus::Expired, "expired"}});
    expectWireNames<ClanInviteReply>({{ClanInviteReply::Accept, "accept"}, {ClanInviteReply::Reject, "reject"}});
    // Joining is decided with admit or decline, not with the accept and reject of an invitation's
    // reply, so the two sets share no text.
    expectWireNames<ClanJoinDecision>({{ClanJoinDecision::Admit, "admit"}, {ClanJoinDecision::Decline, "decline"}});
    // The word leader is not among these pairs, yet the ladder's contributions test reads it
    // through WireWord<ClanRole> and writes it back unchanged. A role beyond these can therefore
    // still travel when it is held that way.
    expectWireNames<ClanRole>(
        {{ClanRole::Admin, "admin"}, {ClanRole::Officer, "officer"}, {ClanRole::Member, "member"}});
    // The text open is also that of DonationStatus::Open below. Reading goes by type, as in
    // fromWireName<ChallengeAction>, so one text can name a value in each set.
    expectWireNames<ClanType>(
        {{ClanType::Open, "open"}, {ClanType::InviteOnly, "invite_only"}, {ClanType::Closed, "closed"}});
    expectWireNames<BlacklistAction>({{BlacklistAction::List, "list"},
                                      {BlacklistAction::Lookup, "lookup"},
                                      {BlacklistAction::Add, "add"},
                                      {BlacklistAction::Remove, "remove"}});
    // Donation is written donation_request, longer than its enumerator; the other three are their
    // enumerators in lower case.
    expectWireNames<ChatMessageKind>({{ChatMessageKind::Text, "text"},
                                      {ChatMessageKind::Emote, "emote"},
                                      {ChatMessageKind::System, "system"},
                                      {ChatMessageKind::Donation, "donation_request"}});
    expectWireNames<DonationStatus>({{DonationStatus::Open, "open"}, {DonationStatus::Completed, "completed"}});
    // The first three texts take the prefix clan_, which their enumerators leave out. The last
    // five already begin with the word member and take no prefix.
    expectWireNames<ClanEvent>({{ClanEvent::Created, "clan_created"},
                                {ClanEvent::Renamed, "clan_renamed"},
                                {ClanEvent::DescriptionChanged, "clan_description_changed"},
                                {ClanEvent::MemberJoined, "member_joined"},
                                {ClanEvent::MemberLeft, "member_left"},
                                {ClanEvent::MemberKicked, "member_kicked"},
                                {ClanEvent::MemberPromoted, "member_promoted"},
                                {ClanEvent::MemberDemoted, "member_demoted"}});
    // The ladder's season and impact documents carry these under the key phase; a training
    // battle's impact, for example, says "phase":"training".
    expectWireNames<SeasonPhase>(
        {{SeasonPhase::Training, "training"}, {SeasonPhase::War, "war"}, {SeasonPhase::Settling, "settling"}});
    // Home has a wire name, but a request cannot ask for it: readLadderRequest turns the target
    // mode home into Auto, as the ladder's own test shows. Pinning it here says only that the set
    // knows the word, not that the server takes it.
    expectWireNames<TargetMode>(
        {{TargetMode::Auto, "auto"}, {TargetMode::Manual, "manual"}, {TargetMode::Home, "home"}});
    // The enumerators are shorter than the texts: Top goes out as top_clans in a leaderboards
    // request. A request's unknown scope, such as world, is read as Group, so a misspelt top_clans
    // would quietly ask for the player's own group.
    expectWireNames<LadderScope>({{LadderScope::Group, "own_group"}, {LadderScope::Top, "top_clans"}});
    // Waiting exists in LadderRefusal too, with the text kesh_map_ladder_waiting. Here it is the
    // bare word, so the type decides which text is meant.
    expectWireNames<StandingsStatus>({{StandingsStatus::Ready, "ready"},
                                      {StandingsStatus::Preparing, "preparing"},
                                      {StandingsStatus::Finalizing, "finalizing"},
                                      {StandingsStatus::NoClan, "no_clan"},
                                      {StandingsStatus::Waiting, "waiting"}});
    expectWireNames<StandingMove>(
        {{StandingMove::Title, "title"}, {StandingMove::Up, "up"}, {StandingMove::Down, "down"}});
    expectWireNames<SectorType>({{SectorType::Normal, "normal"},
                                 {SectorType::Citadel, "citadel"},
                                 {SectorType::Radar, "radar"},
                                 {SectorType::Refinery, "refinery"},
                                 {SectorType::Mine, "mine"}});
    // An impact's document carries these under resolutionReason, and an impact without one writes
    // no such key. In the ladder's test home_recovery goes with a battle admitted for S012 and
    // resolved as S001.
    expectWireNames<ImpactResolution>(
        {{ImpactResolution::ClanDisbanded, "clan_disbanded"}, {ImpactResolution::HomeRecovery, "home_recovery"}});
    // The text expired also belongs to LoyaltyPhase and ClanInviteStatus, and each is read under
    // its own type.
    expectWireNames<ChallengeRunStatus>({{ChallengeRunStatus::Active, "active"},
                                         {ChallengeRunStatus::Eliminated, "eliminated"},
                                         {ChallengeRunStatus::Expired, "expired"}});
    // The honours carry the challenge_ prefix, which the run's statuses above do not, and share it
    // with the refusals below. The prefix alone therefore does not tell challenge_podium, an
    // honour, from challenge_closed, a refusal.
    expectWireNames<ChallengeHonor>({{ChallengeHonor::BestRun, "challenge_best_run"},
                                     {ChallengeHonor::Champion, "challenge_champion"},
                                     {ChallengeHonor::Podium, "challenge_podium"}});
    // Several of these stand close together but keep texts of their own: Closed and EntryClosed,
    // EntryPaused and MatchmakingPaused. NoOpponent is the one whose text adds a word beyond the
    // prefix, challenge_no_eligible_opponent.
    expectWireNames<ChallengeRefusal>({{ChallengeRefusal::Unavailable, "challenge_unavailable"},
                                       {ChallengeRefusal::EventChanged, "challenge_event_changed"},
                                       {ChallengeRefusal::LevelRequired, "challenge_level_required"},
                                       {ChallengeRefusal::NoOpponent, "challenge_no_eligible_opponent"},
                                       {ChallengeRefusal::SearchCancelled, "challenge_search_cancelled"},
                                       {ChallengeRefusal::Disabled, "challenge_disabled"},
                                       {ChallengeRefusal::Closed, "challenge_closed"},
                                       {ChallengeRefusal::MatchUnresolved, "challenge_match_unresolved"},
                                       {ChallengeRefusal::EntryPaused, "challenge_entry_paused"},
                                       {ChallengeRefusal::EntryClosed, "challenge_entry_closed"},
                                       {ChallengeRefusal::RunInProgress, "challenge_run_in_progress"},
                                       {ChallengeRefusal::NotEnoughGems, "challenge_not_enough_gems"},
                                       {ChallengeRefusal::MatchmakingPaused, "challenge_matchmaking_paused"},
                                       {ChallengeRefusal::NoRun, "challenge_no_run"},
                                       {ChallengeRefusal::SurrenderCooldown, "challenge_surrender_cooldown"},
                                       {ChallengeRefusal::RewardMissing, "challenge_reward_missing"}});
    // The wire says buddy where the type says friend, as in buddy_list_full. AlreadyFriends and
    // NotAFriend still keep the other word after the prefix, in buddy_already_friends and
    // buddy_not_a_friend, so replacing one word by the other throughout would break the texts.
    expectWireNames<FriendRefusal>({{FriendRefusal::RequestSelf, "buddy_request_self"},
                                    {FriendRefusal::AlreadyFriends, "buddy_already_friends"},
                                    {FriendRefusal::RequestFailed, "buddy_request_failed"},
                                    {FriendRefusal::RequestAlreadySent, "buddy_request_already_sent"},
                                    {FriendRefusal::ListFull, "buddy_list_full"},
                                    {FriendRefusal::RequestGone, "buddy_request_gone"},
                                    {FriendRefusal::NotAFriend, "buddy_not_a_friend"},
                                    {FriendRefusal::Error, "buddy_error"}});
    // This set shares buddy_ with the friends' refusals, so buddy_failed here and buddy_error
    // there are told apart only by what follows. TargetBusy is the exception: its
    // ranked_party_target_busy is the reason that the invitations' test sends in a guest's answer,
    // and buddy_invite_declined is the one it sends in a party's failure.
    expectWireNames<InviteRefusal>({{InviteRefusal::TargetBusy, "ranked_party_target_busy"},
                                    {InviteRefusal::Offline, "buddy_invite_offline"},
                                    {InviteRefusal::Failed, "buddy_failed"},
                                    {InviteRefusal::UnknownGameMode, "buddy_unknown_game_mode"},
                                    {InviteRefusal::Expired, "buddy_invite_expired"},
                                    {InviteRefusal::CalledOff, "buddy_invite_called_off"},
                                    {InviteRefusal::Declined, "buddy_invite_declined"}});
    expectWireNames<TutorialStepType>({{TutorialStepType::FreePlay, "free_play"},
                                       {TutorialStepType::Dialogue, "dialogue"},
                                       {TutorialStepType::Animation, "animation"},
                                       {TutorialStepType::NameInput, "name_input"}});
    // None of these texts follows from its enumerator. The last two are easy to swap:
    // target_object is NamedTarget and dynamic_target_object is WeaponCard, and since the second
    // contains the first, a search for part of the text would confuse them.
    expectWireNames<TutorialLocation>({{TutorialLocation::Coordinates, "xy"},
                                       {TutorialLocation::NamedTarget, "target_object"},
                                       {TutorialLocation::WeaponCard, "dynamic_target_object"}});
    // Pairs such as open_screen and change_screen, or aim_target and aim_parameters, look alike
    // but are separate values. Joining two of them would leave one text with no value of its own
    // to read back to.
    expectWireNames<TutorialDone>({{TutorialDone::OpenPanel, "open_panel"},
                                   {TutorialDone::ClosePanel, "close_panel"},
                                   {TutorialDone::OpenScreen, "open_screen"},
                                   {TutorialDone::ChangeScreen, "change_screen"},
                                   {TutorialDone::StartBattle, "start_battle"},
                                   {TutorialDone::MenuEvent, "menu_event"},
                                   {TutorialDone::AnimationComplete, "animation_complete"},
                                   {TutorialDone::AimTarget, "aim_target"},
                                   {TutorialDone::AimParameters, "aim_parameters"},
                                   {TutorialDone::BattleAction, "battle_action"}});
    // Result lives in the nested namespace replay, so it needs its qualifier here. Its cancelled
    // has two l's, while the search's state canceled, pinned further down, has one.
    expectWireNames<replay::Result>({{replay::Result::Victory, "victory"},
                                     {replay::Result::Defeat, "defeat"},
                                     {replay::Result::Draw, "draw"},
                                     {replay::Result::Cancelled, "cancelled"}});
}

// The refusals that the client tells apart, which the server refuses with: the inventory's texts are named after its
// words, and the chest boosts' rules foresee them by the same.
TEST(LobbyWordsTest, EachRefusalThatTheClientTellsApartReadsBackFromItsName) {
    // The texts have no common prefix: they begin with chest_, inventory_, wild_, normal_,
    // extra_crew_ or night_shift_, which the enumerators often leave out, as LaneBusy does for
    // normal_lane_busy. The inventory snapshot's test carries chest_already_ready as the reason of
    // its operation.
    expectWireNames<InventoryRefusal>({{InventoryRefusal::TargetChanged, "chest_target_changed"},
                                       {InventoryRefusal::AlreadyReady, "chest_already_ready"},
                                       {InventoryRefusal::AlreadyUnlocking, "chest_already_unlocking"},
                                       {InventoryRefusal::StateInvalid, "chest_state_invalid"},
                                       {InventoryRefusal::PriceChanged, "chest_price_changed"},
                                       {InventoryRefusal::LevelRequired, "inventory_level_required"},
                                       {InventoryRefusal::ItemUnknown, "inventory_item_unknown"},
                                       {InventoryRefusal::WildStateChanged, "wild_state_changed"},
                                       {InventoryRefusal::InsufficientItems, "inventory_insufficient_items"},
                                       {InventoryRefusal::NotBoostable, "chest_boost_target_ineligible"},
                                       {InventoryRefusal::LaneBusy, "normal_lane_busy"},
                                       {InventoryRefusal::StartIsFree, "normal_start_is_free"},
                                       {InventoryRefusal::CrewActive, "extra_crew_already_active"},
                                       {InventoryRefusal::ShiftActive, "night_shift_already_active"},
                                       {InventoryRefusal::NothingToQueue, "night_shift_nothing_to_queue"}});
    // The texts all begin with kesh_map_, but some go on in ways that the enumerator does not
    // tell: Waiting and Comeback add ladder_, DeckIncomplete ends in _client, and DeckSharesCard
    // becomes kesh_map_deck_duplicate_cartridge_across_decks. UpdateRequired's text is also the
    // reason that readLadderAnswer gives when a payload is empty, unreadable or of another
    // version, and WarClosed's is one that an impact's document can carry.
    expectWireNames<LadderRefusal>({{LadderRefusal::UpdateRequired, "kesh_map_update_required"},
                                    {LadderRefusal::NoBattalion, "kesh_map_no_battalion"},
                                    {LadderRefusal::Waiting, "kesh_map_ladder_waiting"},
                                    {LadderRefusal::Comeback, "kesh_map_ladder_comeback"},
                                    {LadderRefusal::TargetInvalid, "kesh_map_target_invalid"},
                                    {LadderRefusal::ManualTargetRequired, "kesh_map_manual_target_required"},
                                    {LadderRefusal::AdminRequired, "kesh_map_admin_required"},
                                    {LadderRefusal::RewardNotFound, "kesh_map_reward_not_found"},
                                    {LadderRefusal::ChestSlotOccupied, "kesh_map_chest_slot_occupied"},
                                    {LadderRefusal::SaveDeckFailed, "kesh_map_save_deck_failed"},
                                    {LadderRefusal::DeckInUse, "kesh_map_deck_in_use"},
                                    {LadderRefusal::DeckUsedToday, "kesh_map_deck_used_today"},
                                    {LadderRefusal::DeckSharesCard, "kesh_map_deck_duplicate_cartridge_across_decks"},
                                    {LadderRefusal::DeckIncomplete, "kesh_map_deck_incomplete_client"},
                                    {LadderRefusal::BattleInProgress, "kesh_map_battle_in_progress"},
                                    {LadderRefusal::BattleEntryFailed, "kesh_map_battle_entry_failed"},
                                    {LadderRefusal::WarClosed, "kesh_map_war_closed"},
                                    {LadderRefusal::NotConnected, "kesh_map_not_connected"},
                                    {LadderRefusal::SectorNotFound, "kesh_map_sector_not_found"},
                                    {LadderRefusal::NoActiveSeason, "kesh_map_no_active_season"},
                                    {LadderRefusal::GroupNotActive, "kesh_map_group_not_active"}});
    // UpdateRequired is battle_pass_update_required here and kesh_map_update_required in the
    // ladder's set, so the prefix says which feature asks for the update. The three Choice
    // refusals differ only in their last word.
    expectWireNames<PassRefusal>({{PassRefusal::Unavailable, "battle_pass_unavailable"},
                                  {PassRefusal::BalanceLimit, "battle_pass_balance_limit"},
                                  {PassRefusal::UpdateRequired, "battle_pass_update_required"},
                                  {PassRefusal::PremiumRequired, "battle_pass_premium_required"},
                                  {PassRefusal::ChoiceConflict, "battle_pass_choice_conflict"},
                                  {PassRefusal::ChoiceRequired, "battle_pass_choice_required"},
                                  {PassRefusal::ChoiceInvalid, "battle_pass_choice_invalid"}});
    // The word ticket moves about, and the texts follow each enumerator as it stands: StaleTicket
    // is support_stale_ticket, but TicketClosed is support_ticket_closed.
    expectWireNames<SupportRefusal>({{SupportRefusal::StaleTicket, "support_stale_ticket"},
                                     {SupportRefusal::InvalidRequest, "support_invalid_request"},
                                     {SupportRefusal::TicketClosed, "support_ticket_closed"},
                                     {SupportRefusal::TooManyTickets, "support_too_many_tickets"},
                                     {SupportRefusal::NotFound, "support_not_found"}});
    // Two texts, unknown_action and missing_user_id, carry no referral_ prefix, and Internal is
    // the general referral_error. NotFound, ReferrerMissing and UserNotFound are three separate
    // refusals: referral_referrer_not_found, referral_referrer_missing and
    // referral_user_not_found. A new refusal's text has to be checked against these, since the
    // enumerator's name alone would not show a clash.
    expectWireNames<ReferralRefusal>({{ReferralRefusal::LevelRequired, "referral_level_required"},
                                      {ReferralRefusal::AlreadySet, "referral_referrer_already_set"},
                                      {ReferralRefusal::NotFound, "referral_referrer_not_found"},
                                      {ReferralRefusal::Self, "referral_self_not_allowed"},
                                      {ReferralRefusal::Full, "referral_referrer_full"},
                                      {ReferralRefusal::DeviceRequired, "referral_device_required"},
                                      {ReferralRefusal::SameDevice, "referral_same_device"},
                                      {ReferralRefusal::DeviceUsed, "referral_device_already_used"},
                                      {ReferralRefusal::ReferrerMissing, "referral_referrer_missing"},
                                      {ReferralRefusal::AlreadyClaimed, "referral_reward_already_claimed"},
                                      {ReferralRefusal::MaxClaimed, "referral_max_claimed"},
                                      {ReferralRefusal::NonePending, "referral_no_pending_referred_players"},
                                      {ReferralRefusal::UnknownAction, "unknown_action"},
                                      {ReferralRefusal::MissingUser, "missing_user_id"},
                                      {ReferralRefusal::Internal, "referral_error"},
                                      {ReferralRefusal::InvalidReferrer, "referral_invalid_referrer"},
                                      {ReferralRefusal::UserNotFound, "referral_user_not_found"},
                                      {ReferralRefusal::LockTimeout, "referral_lock_timeout"},
                                      {ReferralRefusal::Database, "referral_db_error"},
                                      {ReferralRefusal::NoReward, "referral_no_reward"}});
    // One of the referral actions is claim_social_follow, yet these refusals have a set and a
    // prefix of their own. Like failures are thus worded twice: DatabaseError is
    // social_follow_db_error here, and the referrals' Database is referral_db_error.
    expectWireNames<FollowRefusal>({{FollowRefusal::AlreadyClaimed, "social_follow_reward_already_claimed"},
                                    {FollowRefusal::Unavailable, "social_follow_reward_unavailable"},
                                    {FollowRefusal::DatabaseError, "social_follow_db_error"}});
    // These texts have no prefix that marks their set. The donations'
    // clan_donation_request_max_level also ends in max_level, so a match on the end of a text
    // would take one for the other.
    expectWireNames<UpgradeRefusal>({{UpgradeRefusal::NotEnoughCards, "not_enough_cards"},
                                     {UpgradeRefusal::NotEnoughCoins, "not_enough_coins"},
                                     {UpgradeRefusal::MaxLevel, "max_level"}});
    expectWireNames<RoomRefusal>({{RoomRefusal::Required, "room_required"},
                                  {RoomRefusal::NotFound, "room_not_found"},
                                  {RoomRefusal::JoinFailed, "room_join_failed"}});
    // NotFound and DownloadUnknown are kept apart, as battle_replay_not_found and
    // battle_replay_download_unknown, so a lost download is not worded as a missing replay.
    expectWireNames<ReplayRefusal>({{ReplayRefusal::Forbidden, "battle_replay_forbidden"},
                                    {ReplayRefusal::NotFound, "battle_replay_not_found"},
                                    {ReplayRefusal::DownloadUnknown, "battle_replay_download_unknown"},
                                    {ReplayRefusal::ChunkInvalid, "battle_replay_chunk_invalid"}});
    // Each text is built in its own way: NotTestUser is turned round into test_user_required,
    // FileInvalid puts the adjective first in invalid_diagnostic_file, and FileTooLarge keeps its
    // order.
    expectWireNames<DiagnosticRefusal>({{DiagnosticRefusal::NotTestUser, "test_user_required"},
                                        {DiagnosticRefusal::FileTooLarge, "diagnostic_file_too_large"},
                                        {DiagnosticRefusal::FileInvalid, "invalid_diagnostic_file"}});
    // Three enumerators end in Invalid while their texts begin with it, so DeckIndexInvalid is
    // invalid_deck_index. The NotOwned ones keep their order, as in skin_not_owned, and no prefix
    // marks the set.
    expectWireNames<CollectionRefusal>({{CollectionRefusal::DeckIndexInvalid, "invalid_deck_index"},
                                        {CollectionRefusal::DeckInvalid, "invalid_deck"},
                                        {CollectionRefusal::TankInvalid, "invalid_tank"},
                                        {CollectionRefusal::SkinNotOwned, "skin_not_owned"},
                                        {CollectionRefusal::EmoteNotOwned, "emote_not_owned"},
                                        {CollectionRefusal::CardNotOwned, "card_not_owned"}});
    // ChestSlotTaken is chest_slot_taken, while the ladder words its own as
    // kesh_map_chest_slot_occupied. NotReached speaks of a gift, and AlreadyClaimed is the bare
    // form of a text that the referrals and the social follow each lengthen with their prefix.
    expectWireNames<RewardRefusal>({{RewardRefusal::Unknown, "unknown_reward"},
                                    {RewardRefusal::UnknownChest, "unknown_chest"},
                                    {RewardRefusal::ChestSlotTaken, "chest_slot_taken"},
                                    {RewardRefusal::NotReached, "gift_not_reached"},
                                    {RewardRefusal::AlreadyClaimed, "reward_already_claimed"}});
}

// The modes, which the server's data, its battle plans and reports, the pass's rules and the client all name.
TEST(LobbyWordsTest, EachGameModeReadsBackFromItsName) {
    // An enumerator cannot begin with a digit, so the text 1v1 is OneVsOne in code. The
    // invitations' test puts 1v1, 2v2 and 3v3 in its game modes as plain text. MapWar is the one
    // to look up, since kesh_map_clan_war shares only part of its name.
    expectWireNames<GameMode>({{GameMode::OneVsOne, "1v1"},
                               {GameMode::TwoVsTwo, "2v2"},
                               {GameMode::ThreeVsThree, "3v3"},
                               {GameMode::Brawl3, "br3"},
                               {GameMode::Brawl5, "br5"},
                               {GameMode::OneVsThree, "1v3"},
                               {GameMode::MapWar, "kesh_map_clan_war"},
                               {GameMode::Challenge, "challenge"}});
}

// The search's states, which the other end names too.
TEST(LobbyWordsTest, EachSearchStateReadsBackFromItsName) {
    // None is a named state with the text none, not an empty text. Canceled has one l here,
    // although clan invitations and replays write cancelled; making the spelling uniform would
    // change what the other end has to read.
    expectWireNames<AttemptState>({{AttemptState::None, "none"},
                                   {AttemptState::Searching, "searching"},
                                   {AttemptState::Pending, "pending"},
                                   {AttemptState::Queued, "queued"},
                                   {AttemptState::Matched, "matched"},
                                   {AttemptState::Canceled, "canceled"},
                                   {AttemptState::Failed, "failed"},
                                   {AttemptState::Finished, "finished"},
                                   {AttemptState::Superseded, "superseded"},
                                   {AttemptState::Accepting, "accepting"}});
    // SurrenderCooldown also stands among the challenge's refusals, as
    // challenge_surrender_cooldown. Here it is battle_entry_surrender_cooldown, so code that
    // handles one text does not handle the other.
    expectWireNames<SearchRefusal>({{SearchRefusal::ModeUnavailable, "battle_mode_unavailable"},
                                    {SearchRefusal::PartyBrokeUp, "battle_party_broke_up"},
                                    {SearchRefusal::SurrenderCooldown, "battle_entry_surrender_cooldown"}});
}

// The daily login's prizes, which the server's calendar names too.
TEST(LobbyWordsTest, EachDailyPrizeTypeReadsBackFromItsName) {
    // Coin and gem are types of their own here, where a pack's item has the single type currency,
    // and boost is not the pack's chest_boost. Only skin, chest and cartridge are texts of both
    // sets.
    expectWireNames<DailyPrizeType>({{DailyPrizeType::Coin, "coin"},
                                     {DailyPrizeType::Gem, "gem"},
                                     {DailyPrizeType::Boost, "boost"},
                                     {DailyPrizeType::Skin, "skin"},
                                     {DailyPrizeType::Chest, "chest"},
                                     {DailyPrizeType::Cartridge, "cartridge"}});
}

// The shop's packs and discounts, which stored purchases name too.
TEST(LobbyWordsTest, EachPackAndDiscountTypeReadsBackFromItsName) {
    // Referrer, ReferredPlayers and SocialFollow end in the same words as the three referral
    // claims, with referral_ standing where the action has claim_. PiggyBank is mvp_piggy_bank, a
    // prefix that its enumerator does not show.
    expectWireNames<PackType>({{PackType::DailyDeal, "daily_deal"},
                               {PackType::SpecialOffer, "special_offer"},
                               {PackType::Referrer, "referral_referrer"},
                               {PackType::ReferredPlayers, "referral_referred_players"},
                               {PackType::SocialFollow, "referral_social_follow"},
                               {PackType::MonthlyLoyalty, "monthly_loyalty"},
                               {PackType::PiggyBank, "mvp_piggy_bank"}});
    // The enumerators leave the word discount to the type's name, but the texts carry it, so Best
    // is discount_best and not best.
    expectWireNames<DiscountType>({{DiscountType::Value, "discount_value"},
                                   {DiscountType::Percent, "discount_percent"},
                                   {DiscountType::Popular, "discount_popular"},
                                   {DiscountType::Best, "discount_best"}});
}

// The server answers each challenge request by its own name, and the client asks and listens by the action's.
TEST(LobbyWordsTest, EachChallengeActionNamesTheRequestAndTheAnswerThatTheServerKnows) {
    using enum ChallengeAction;
    // Each row gives an action, its request constant and its answer constant. The first row spells
    // out std::tuple so that the list's type can be deduced, and the braces after it are converted
    // to that type. Changed has no request, only an answer, so its request is an empty text that
    // the loop never compares.
    for (const auto& [action, request, response] :
         {std::tuple{Summary, REQ_CHALLENGE_SUMMARY, CMD_CHALLENGE_SUMMARY},
          {State, REQ_CHALLENGE_STATE, CMD_CHALLENGE_STATE},
          {Enter, REQ_CHALLENGE_ENTER, CMD_CHALLENGE_ENTER},
          {Rewards, REQ_CHALLENGE_REWARDS, CMD_CHALLENGE_REWARDS},
          {Claim, REQ_CHALLENGE_CLAIM, CMD_CHALLENGE_CLAIM},
          {Leaderboard, REQ_CHALLENGE_LEADERBOARD, CMD_CHALLENGE_LEADERBOARD},
          {Queue, REQ_CHALLENGE_QUEUE_JOIN, CMD_CHALLENGE_QUEUE_JOIN},
          {Cancel, REQ_CHALLENGE_QUEUE_CANCEL, CMD_CHALLENGE_QUEUE_CANCEL},
          {Heartbeat, REQ_CHALLENGE_QUEUE_HEARTBEAT, CMD_CHALLENGE_QUEUE_HEARTBEAT},
          {Changed, "", CMD_CHALLENGE_CHANGED}}) {
        // Copied into a std::string so that the prefixes below can be joined to it with +. It is
        // the bare part that a request and its answer share.
        const std::string name(wireName(action));
        // Without this condition, the request prefix joined to Changed's name would be compared
        // with the row's empty text.
        if (action != Changed) {
            EXPECT_EQ(CHALLENGE_REQUEST_PREFIX + name, request);
        }
        // This stands outside the condition, so Changed is held to the answer prefix as well.
        EXPECT_EQ(CHALLENGE_RESPONSE_PREFIX + name, response);
        // The way back starts from the bare name, without either prefix.
        EXPECT_EQ(fromWireName<ChallengeAction>(name), action) << name;
    }
}

// A chest's state is the one set with a value that has no name, so its names are checked one by one.
TEST(LobbyWordsTest, EachChestStateReadsBackFromItsName) {
    // Unknown is left out because it has no name to write; the next test covers it from the
    // reading side.
    for (const auto& [state, name] : {std::pair{ChestState::Received, "Received"},
                                      {ChestState::Unlocking, "Unlocking"},
                                      {ChestState::Ready, "Ready"},
                                      {ChestState::Opened, "Opened"}}) {
        EXPECT_EQ(wireName(state), name);
        // This goes through readChestState and not fromWireName, as that is the reader which gives
        // Unknown for a text outside these four.
        EXPECT_EQ(readChestState(name), state) << name;
    }
}

// A state that the table lacks, in another case, or none, is a chest of unknown state, as it always was.
TEST(LobbyWordsTest, AnyOtherChestStateIsUnknown) {
    // The four cases are no text, the wrong case, a leading space and a word outside the set. The
    // space shows that the text is compared whole, with no trimming: " Ready" is not Ready.
    for (const std::string_view name : {"", "ready", " Ready", "Locked"})
        EXPECT_EQ(readChestState(name), ChestState::Unknown) << name;
}

}  // namespace brannoc
