#pragma once

// Every name that the client and the server exchange. `Literature` is an inline namespace: write KEY_GEM, or
// Literature::KEY_GEM where a nearer name hides it.

#include "protocol/Keys.h"
#include "protocol/Requests.h"
#include "protocol/Responses.h"
#include "protocol/Values.h"
