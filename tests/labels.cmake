# The label (./check LABEL) of the unit tests below each folder. Later rows win.
set(BRANNOC_TEST_LABELS
    platform=toolkit
    platform/core=ground
    platform/net=startup
    tools=toolkit
    protocol=startup
    battle=simulation
    localserver=startup
    client=ground
    client/manager/Audio=toolkit
    client/main=startup
    client/scene=startup
    client/server=startup
    client/ui=toolkit
    client/ui/menu=lobby
    client/battle=battle
)
