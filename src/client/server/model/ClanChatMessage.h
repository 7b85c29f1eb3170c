#pragma once

// A message of the clan's chat, and the donation requests and gifts that one may carry.

#include "platform/core/Value.h"
#include "protocol/ClanChat.h"

namespace brannoc {

class TypedObject;

DonationRequest readDonationRequest(const TypedObject& params);
/// From the record in a chat message's payload.
DonationRequest readDonationPayload(const Value& payload);
ClanChatMessage readClanChatMessage(const TypedObject& params);

}  // namespace brannoc
