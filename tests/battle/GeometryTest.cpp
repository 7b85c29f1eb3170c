/*
 * Checks the geometry beneath the battle: the ground as a polygon that explosions reshape, the
 * contact times of moving bullets with shields and units, and the aim of turrets. Many cases are
 * tables of worked values. Where a fast method has to agree with a plain one, random input goes
 * through both and the answers are compared. Contact times are fractions of one step, from 0 at
 * its start to 1 at its end, with NEVER for no contact.
 */
#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/controller/TerrainController.h"
#include "battle/model/ShieldModel.h"
#include "battle/util/TurretBallisticAim.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace brannoc::battle {
namespace {

using ShieldCollision::NEVER;

// Vertices stand 16 apart, so vertex 48 is at x 768, but the depths are sampled from the crater's
// left edge, 800 - 40 = 760. Distances of -40, -24, -8, 8 and 24 from the centre give a circle
// depths of 0, 32, 39, 39 and 32. Reading the depth at the vertex itself would make the first one
// 24 deep. A valley uses 40 minus the distance, and no crater goes below 560.
TEST(Terrain, CratersTakeTheirDepthFromSamplesOffTheGrid) {
    using enum DestructionMethod;
    const struct {
        int x, y;
        DestructionMethod method;
        int firstVertex;
        std::vector<double> heights;
    } cases[] = {
        {800, 400, Circle, 48, {400, 432, 439, 439, 432}},
        {800, 400, Wall, 48, {270, 270, 270, 270, 270}},
        {800, 400, Valley, 48, {400, 416, 432, 432, 416}},
        {800, 400, ShortWall, 48, {320, 320, 320, 320, 320}},
        {20, 400, Circle, 0, {434, 439, 438, 428}},
        {800, 530, Circle, 48, {530, 560, 560, 560, 560}},
        {800, 100, Circle, 0, {}},
        {-2'000'000'000, 400, Circle, 0, {}},
    };
    for (const auto& [x, y, method, firstVertex, heights] : cases) {
        TerrainModel terrain(flatTerrain());
        std::vector<double> set;
        for (const TerrainVertexChange& change : terrain.explode(x, y, 40, method)) {
            EXPECT_EQ(change.index, firstVertex + std::ssize(set));
            // The offset is positive upwards while y grows downwards, hence the subtraction.
            // Reading the string back shows that it carries the change too.
            EXPECT_EQ(TerrainModel(terrain.toDataString()).polygon().getVertex(change.index).y, 400 - change.offset);
            set.push_back(change.finalY);
        }
        EXPECT_EQ(set, heights) << x << "," << y;
    }
}

TEST(Terrain, AWallStopsAtTheCeilingAndIsSolid) {
    TerrainModel terrain(terrainOf([](double) { return 150.0; }));
    EXPECT_FALSE(terrain.contains({800, 61}));
    // The same wall raises the ground by 130 in the table above, which would lead from 150 to 20;
    // it ends at 60 instead.
    terrain.explode(800, 150, 40, DestructionMethod::Wall);
    EXPECT_TRUE(terrain.contains({800, 61}));
    EXPECT_FALSE(terrain.contains({800, 59}));
}

/// The even-odd test, one edge after another.
bool isInsideEdgeByEdge(const std::vector<int>& coordinates, FieldPoint point) {
    // The list holds x and y in turn, and starting with the last vertex as the previous one closes
    // the ring. An empty list is harmless: size() - 2 wraps round, but the loop does not run.
    bool inside = false;
    for (std::size_t current = 0, previous = coordinates.size() - 2; current < coordinates.size();
         previous = current, current += 2) {
        const double xi = coordinates[current], yi = coordinates[current + 1];
        const double xj = coordinates[previous], yj = coordinates[previous + 1];
        // The first condition holds only if the edge's ends lie on different sides of the point's
        // height, so yj - yi is not 0 in the division. A ring of one vertex fails it and contains
        // nothing.
        if ((yi < point.y) != (yj < point.y) && (xi <= point.x || xj <= point.x) &&
            xi + (point.y - yi) / (yj - yi) * (xj - xi) < point.x)
            inside = !inside;
    }
    return inside;
}

TEST(Terrain, TellsInsideAsEveryEdgeInTurnWould) {
    // Small rings of any shape, with points on their vertices, on their edges and just off them.
    Random random(7);
    for (int ring = 0; ring < 300; ++ring) {
        std::vector<int> coordinates;
        const int vertices = random.integer(1, 40);
        for (int i = 0; i < vertices * 2; ++i)
            coordinates.push_back(random.integer(-3, 12));
        const Polygon polygon(coordinates);
        // The vertices are whole numbers, so steps of a half often land on vertices and edges, and
        // the shift by 1e-9 tries the places right beside them.
        for (double x = -4; x <= 13; x += 0.5) {
            for (double y = -4; y <= 13; y += 0.5) {
                for (const FieldPoint point : {FieldPoint{x, y}, FieldPoint{x + 1e-9, y - 1e-9}}) {
                    ASSERT_EQ(polygon.contains(point), isInsideEdgeByEdge(coordinates, point))
                        << ring << ": " << point.x << "," << point.y;
                }
            }
        }
    }
    // The ground, dug here and there.
    TerrainModel terrain(terrainOf([](double x) { return 300 + 100 * std::sin(x / 90); }));
    for (const int x : {40, 400, 790, 1580})
        terrain.explode(x, 330, 60, DestructionMethod::Circle);
    const std::vector<int> ground = Polygon::parseCoordinates(terrain.toDataString());
    for (int i = 0; i < 20000; ++i) {
        const FieldPoint point{random.between(-20, 1620), random.between(150, 1550)};
        ASSERT_EQ(terrain.contains(point), isInsideEdgeByEdge(ground, point)) << point.x << "," << point.y;
    }
}

TEST(Terrain, FindsWhereAStepMeetsTheSurface) {
    const TerrainModel terrain(
        terrainOf([](double x) { return x <= 800 ? 400 : std::max(100.0, 400 - (x - 800) * 0.75); }));
    // The slope rises by 0.75 per unit, so it is at 394 when x is 808. Its direction (0.8, -0.6)
    // turned into the ground gives the normal (0.6, 0.8).
    const TerrainContact slope = terrain.findFirstSurfaceContact({790, 394}, {830, 394});
    EXPECT_EQ(slope.point, (FieldPoint{808, 394}));
    EXPECT_EQ(slope.inwardNormal, (FieldPoint{0.6, 0.8}));
    // On the corner, the side that faces the movement.
    EXPECT_EQ(terrain.findFirstSurfaceContact({800, 390}, {800, 410}).inwardNormal.y, 1);
    // On the same corner a movement to the right meets the slope, not the flat part.
    EXPECT_EQ(terrain.surfaceContactAtX(800, {1, 0}).inwardNormal.y, 0.8);
    // A step that stays left of the field is given the first point of the surface.
    EXPECT_EQ(terrain.findFirstSurfaceContact({-90, 0}, {-50, 0}).point, (FieldPoint{0, 400}));
}

TEST(Terrain, RefusesBrokenStringsAndPointsWithoutGround) {
    // The message holds the count found and the count required: 206 numbers, which are 103
    // vertices.
    EXPECT_THAT([] { TerrainModel("1,2,3"); }, refusesWith("Number of vertices is wrong.3 - 206"));
    TerrainModel terrain(flatTerrain());
    for (const char* broken : {"", "1,2,3,4,5", "0,400,16,400"}) {
        EXPECT_THAT([&] { terrain.updateFromString(broken); }, refusesWith("Invalid terrain data"));
    }
    // A refused update leaves the ground as it was.
    EXPECT_EQ(terrain.toDataString(), flatTerrain());
    // 1e300 fits into no integer type, so the range has to be checked before x becomes an index.
    for (const double x : {5000.0, -5000.0, 1e300, UNSET, INFINITE})
        EXPECT_THAT([&] { terrain.surfaceAt(x); }, refusesWith("Invalid index"));
    // The ceiling of 60 also applies to ground that is read from a string.
    EXPECT_EQ(TerrainModel(terrainOf([](double) { return 40.0; })).toDataString(),
              terrainOf([](double) { return 60.0; }));
}

/// Writes down what the ground's view is shown: "show" with the vertices, or "redraw".
class GroundWatcher : public IBattlePresenter, public ITerrainView {
public:
    std::vector<std::string> seen;

    std::shared_ptr<ITerrainView> makeTerrainView(const Polygon&) override {
        // The deleter does nothing because the watcher lives on the test's stack. It is declared
        // before the context there, so it outlives it.
        return {this, [](ITerrainView*) {}};
    }
    void showChanges(std::span<const TerrainVertexChange> changes) override {
        std::string line = "show";
        for (const TerrainVertexChange& change : changes)
            line += concat(" ", change.index);
        seen.push_back(line);
    }
    void showAll(const Polygon&) override { seen.emplace_back("redraw"); }
};

TEST(Terrain, TheViewIsShownATicksExplosionsTogetherEvenWhenTheyChangedNothing) {
    GroundWatcher watcher;
    BattleContext context({.config = ToyData().build(), .presenter = &watcher}, {});
    TerrainController ground(context, flatTerrain());
    ground.update();
    // The point is cut to (800, 400). A radius of 16 samples x 784 and 800, with depths of 0 and
    // 16, which explains both the vertices 49 and 50 and the returned -16.
    EXPECT_EQ(ground.explode({800.9, 400.7}, 16, DestructionMethod::Circle), -16);
    // This one bursts in the air and changes nothing, so the first line lists only the vertices of
    // the other. Later the same explosion alone still gives a "show" without vertices, while an
    // update with no explosion before it gives no line.
    ground.explode({400, 100}, 40, DestructionMethod::Circle);
    ground.update();
    ground.explode({400, 100}, 40, DestructionMethod::Circle);
    ground.update();
    ground.update();
    ground.explode({1200, 400}, 40, DestructionMethod::Circle);
    // New data replaces the explosion that still waits to be shown, so only a redraw follows.
    ground.forceUpdateData(flatTerrain());
    ground.update();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"show 49 50", "show", "redraw"}));
}

TEST(ShieldGeometry, ARingHasAHoleThatASectorFills) {
    WeaponElementPropShield properties{.shieldSegments = {{-45, 45}}, .shieldRadius = 100};
    const ShieldModel ring({}, 0, properties, ShieldCollisionRules::Continuous);
    const ShieldModel sector({}, 0, properties, ShieldCollisionRules::FilledSector);
    const struct {
        FieldPoint from, to;
        // With a bullet radius of 5, the first sweep touches at x 105, after 95 of its 100. The
        // second passes through the ring's hole but meets the sector's slanted edge at y -20 - 5 *
        // sqrt(2) = -27.07, which is 172.93 of 400, or 0.4323. A sweep that starts in contact
        // gives 0.
        double ringTime, sectorTime;
    } sweeps[] = {
        {{200, 0}, {100, 0}, 0.95, 0.95},        {{20, -200}, {20, 200}, NEVER, 0.4323},
        {{60, -200}, {60, 200}, 0.3323, 0.3323}, {{90, 0}, {90, 0}, 0, 0},
        {{-200, 0}, {-20, 0}, NEVER, NEVER},
    };
    for (const auto& [from, to, ringTime, sectorTime] : sweeps) {
        EXPECT_THAT(ring.firstContact(from, to, 5), testing::DoubleNear(ringTime, 1e-4));
        EXPECT_THAT(sector.firstContact(from, to, 5), testing::DoubleNear(sectorTime, 1e-4));
    }
    EXPECT_TRUE(ring.hitTest({100, 0}));
    EXPECT_FALSE(ring.hitTest({100.0001, 0}) || ring.hitTest({50, 0}) || ring.hitTest({0, 70}));
    EXPECT_TRUE(sector.hitTest({50, 0}) && sector.hitTest({0, 0}));
}

TEST(ShieldGeometry, AUnitIsTouchedOnlyOnTheWayIn) {
    // From 100 to the edge at 30 is 70 of a step of 100. A start on the edge counts only if the
    // step leads inwards, so something that is just leaving a unit does not touch it.
    EXPECT_DOUBLE_EQ(ShieldCollision::unitTime({100, 0}, {-100, 0}, 30), 0.7);
    EXPECT_EQ(ShieldCollision::unitTime({30, 0}, {1, 0}, 30), NEVER);
    EXPECT_EQ(ShieldCollision::unitTime({30, 0}, {-1, 0}, 30), 0);
    EXPECT_EQ(ShieldCollision::pointTime({0, 0}, {10, 0}, {2.5, 0}), 0.25);
    EXPECT_EQ(ShieldCollision::pointTime({0, 0}, {10, 0}, {2.5, 0.001}), NEVER);
}

// isSurelyOutOfReach is a quick test that spares the exact ones. It may say no when in doubt, but
// a yes has to mean that both exact tests find no contact.
TEST(ShieldGeometry, AStepOutOfReachIsOneThatTheExactTestsMiss) {
    // Slow steps, long ones, and grazing ones whose rounding the exact tests forgive.
    Random random(11);
    int settled = 0;
    for (int i = 0; i < 200000; ++i) {
        const double radius = random.pick(std::vector<double>{0, 5, 25.0000001, 65, 300});
        const double size = random.pick(std::vector<double>{1e-7, 0.5, 1, 3, 40, 2e4});
        const double angle = random.between(-PI, PI);
        const FieldPoint step = heading(angle) * size * random.between(0.5, 1.5);
        const FieldPoint normal{-std::sin(angle), std::cos(angle)};
        // Half of the starts are set beside the circle, with the line of flight between 0.5 inside
        // its edge and 2 outside, to get many grazing steps.
        const FieldPoint start = random.chance(0.5)
                                     ? FieldPoint{random.between(-400, 400), random.between(-400, 400)}
                                     : normal * (radius + random.between(-0.5, 2)) - step * random.between(-0.5, 1.5);
        if (!ShieldCollision::isSurelyOutOfReach(start, step, radius))
            continue;
        ++settled;
        ASSERT_EQ(ShieldCollision::circleTime(start, step, radius), NEVER) << i;
        ASSERT_EQ(ShieldCollision::unitTime(start, step, radius), NEVER) << i;
    }
    // Without this count, a quick test that said no to everything would pass.
    EXPECT_GT(settled, 30000);
    // An unset coordinate and a very short step are both left to the exact tests, even at a
    // distance of 100 with a radius of 5.
    EXPECT_FALSE(ShieldCollision::isSurelyOutOfReach({UNSET, 0}, {3, 0}, 5));
    EXPECT_FALSE(ShieldCollision::isSurelyOutOfReach({100, 0}, {1e-3, 0}, 5));
}

TEST(BallisticAim, LobsOrShootsDownward) {
    // Negative angles point up. In the first row the speed is 0.408059 * 12 = 4.897, of which
    // 4.459 goes sideways; 106 frames make 472.7, and the muzzle, 30 out along the barrel, adds
    // the 27.3 that complete the 500. The last target lies so far below that the turret fires
    // downwards.
    const struct {
        FieldPoint from, to;
        TurretBallisticAim::Solution expected;
    } cases[] = {
        {{400, 500}, {900, 500}, {-0.425910, 0.408059, 106}},
        {{400, 500}, {900, 300}, {-0.947916, 0.439001, 157}},
        {{400, 300}, {450, 600}, {1.399459, 0.953819, 23}},
    };
    for (const auto& [from, to, expected] : cases) {
        const auto solution = TurretBallisticAim::solveForTurret({from, 30, 12}, to, 40).value();
        EXPECT_NEAR(solution.angle, expected.angle, 1e-6);
        EXPECT_NEAR(solution.power, expected.power, 1e-6);
        EXPECT_EQ(solution.flightFrames, expected.flightFrames);
    }
    // A turret whose top speed is 0 and a target without a position both give an empty result.
    EXPECT_FALSE(TurretBallisticAim::solveForTurret({{400, 300}, 30, 0}, {450, 600}, 40));
    EXPECT_FALSE(TurretBallisticAim::solveForTurret({{400, 300}, 30, 12}, {UNSET, 600}, 40));
}

}  // namespace
}  // namespace brannoc::battle
