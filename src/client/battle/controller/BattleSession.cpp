/*
 * Builds every collaborator of one battle in a single Parts object and drives them through its
 * life. initialize makes Parts and applies the starting data, goLive subscribes to the server and
 * either announces the player or resumes a running battle, and update moves everything on by a
 * frame. suspendForReconnect and onDispose shut it down, in that order if both happen. The
 * collaborators hold the session and reach one another through the accessors at the end, which
 * read `_parts` unchecked, so initialize must have finished before they are used.
 */
#include "client/battle/controller/BattleSession.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleStart.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/FireControl.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/ServerUpdates.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/Hub.h"
#include "platform/core/Runtime.h"

namespace brannoc {

/// In the order in which they are stacked on the screen.
struct BattleSession::Parts {
    // `_parts` is still null while this runs, so the arguments come from the setup, and a
    // collaborator's constructor must keep its session without calling accessors such as world()
    // or turns().
    Parts(BattleSession& session, DisplayObject& touchSpace)
        : world(session.scene(), session.data(), session.myID()),
          indicator(session.scene().addChild(make<StateIndicator>())),
          console(session.scene().addChild(
              make<CommandConsole>(session.data().handSize, WeaponPicker::startingDeck(session)))),
          input(touchSpace, *console, world.tracer()),
          turns(session),
          timer(session),
          hardLimit(*indicator),
          start(session),
          botAim(session),
          snapshots(session),
          controls(session),
          driving(session),
          fire(session),
          weapons(session),
          syncHealth(session),
          updates(session) {}

    // Members are built in this order whatever the initializer list says: input takes the console
    // and the world's tracer, and hardLimit the indicator, so these must stay above them.
    // Destruction runs backwards, so the world outlives the collaborators.
    BattleWorld world;
    Ref<StateIndicator> indicator;
    Ref<CommandConsole> console;
    InputManager input;
    TurnMachine turns;
    StateTimer timer;
    HardLimitCountdown hardLimit;
    BattleStart start;
    BotAimSchedule botAim;
    SnapshotApplier snapshots;
    ControlChannel controls;
    Driving driving;
    FireControl fire;
    WeaponPicker weapons;
    SyncHealth syncHealth;
    ServerUpdates updates;
};

BattleSession::BattleSession(Setup setup) : _setup(std::move(setup)) {}

// Defined here because the unique_ptr can delete Parts only where the type is complete.
BattleSession::~BattleSession() = default;

void BattleSession::initialize() {
    _parts = std::make_unique<Parts>(*this, _setup.touchSpace);
    turns().connect();
    input().disableAll();
    world().showAimUI(false);
    // Passed as a function rather than a list, since the areas shift as tanks and the tracer move.
    console().hand().keepDescriptionsClearOf([this] { return world().aimingSight(); });
    world().readout().keepBelow([this] { return indicator().shownBottom(); });
    snapshots().applyStartData();
    weapons().showEnergy(false);
    driving().refreshFuelGauge();
    if (!isLive())
        input().hideForGood();
}

void BattleSession::onDispose() {
    // Without parts, initialize has not completed, and there is nothing to release.
    if (!_parts)
        return;
    // A suspended session has silenced its controls already, so release is left out for it;
    // otherwise it has to come before silence.
    if (!_isSuspended)
        controls().release();
    controls().silence();
    syncHealth().forgetSelection();
    start().stopWatchdog("destroy");
    input().cancelAll();
}

void BattleSession::goLive() {
    // Subscribing comes first, so that what the server sends in answer to the steps below finds a
    // listener.
    _parts->updates.subscribe();
    controls().open();
    driving().start();
    if (data().countdown)
        start().applyCountdown(*data().countdown);

    // A reconnect to a battle that has no state yet takes the same path as a new battle and
    // announces the player.
    if (data().isReconnectData && data().state != battle::BattleState::None) {
        resume();
    } else {
        start().announceReady();
    }
    BattleEntryTraffic::instance().completeBattleEntry(data());
}

void BattleSession::resume() {
    snapshots().applyResumedWorld();
    weapons().confirm(me().myCurrentWeaponID());

    timer().setRemainingDuration(data().duration);
    if (data().turn)
        turns().announceTurn(*data().turn, data().state);
    // The timing is stored before the state changes, so that it is at hand while the state is
    // entered.
    botAim().accept(data().world().botAimTiming);
    hooks().changeState(data().state);
    // The lock must be back before the bots are presented, as present settles their aim at once
    // when fire is locked.
    if (data().hasFired)
        fire().restoreLock();
    // Has to follow changeState: bot timings and rotations are dropped unless their turn and state
    // match the session's.
    botAim().present(data().world().botAimRotations);
}

void BattleSession::update() {
    const std::int64_t now = uptimeMs();
    // The first frame has no predecessor and takes the default step; after that, calls at 1000 ms
    // and 1016 ms give 0.016 s.
    const double dt = _lastUpdateTimeMs < 0 ? battle::DEFAULT_FRAME_DT : (now - _lastUpdateTimeMs) / 1000.0;
    _lastUpdateTimeMs = now;

    timer().update();
    driving().stepWorld(dt);
    syncHealth().update();
    hardLimit().update();
    input().update();
}

void BattleSession::suspendForReconnect() {
    // The exchange sets the flag and tells whether it was set, so a second call does nothing. A
    // replay stops at the first test and is not marked. Nothing clears the flag again.
    if (!isLive() || std::exchange(_isSuspended, true))
        return;
    unlisten(Hub::events());
    BattleLogTerrain::release(*this);
    controls().silence();
    fire().dropShot();
    driving().halt();
    input().disableAll();
    weapons().refreshInteractivity();
}

bool BattleSession::isLive() const {
    return !data().isReplay;
}
battle::BattleState BattleSession::state() const {
    return turns().state();
}
int BattleSession::turn() const {
    return turns().turn();
}
// A const session still hands out parts that can be changed, as constness does not reach through
// the pointer.
BattleWorld& BattleSession::world() const {
    return _parts->world;
}
battle::BattleController& BattleSession::controller() const {
    return _parts->world.controller();
}
battle::LocalPlayer& BattleSession::me() const {
    return controller().me();
}
StateIndicator& BattleSession::indicator() const {
    return *_parts->indicator;
}
InputManager& BattleSession::input() const {
    return _parts->input;
}
CommandConsole& BattleSession::console() const {
    return *_parts->console;
}
TurnMachine& BattleSession::turns() const {
    return _parts->turns;
}
StateTimer& BattleSession::timer() const {
    return _parts->timer;
}
HardLimitCountdown& BattleSession::hardLimit() const {
    return _parts->hardLimit;
}
BattleStart& BattleSession::start() const {
    return _parts->start;
}
BotAimSchedule& BattleSession::botAim() const {
    return _parts->botAim;
}
SnapshotApplier& BattleSession::snapshots() const {
    return _parts->snapshots;
}
ControlChannel& BattleSession::controls() const {
    return _parts->controls;
}
Driving& BattleSession::driving() const {
    return _parts->driving;
}
FireControl& BattleSession::fire() const {
    return _parts->fire;
}
WeaponPicker& BattleSession::weapons() const {
    return _parts->weapons;
}
SyncHealth& BattleSession::syncHealth() const {
    return _parts->syncHealth;
}

}  // namespace brannoc
