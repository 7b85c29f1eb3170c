#pragma once
// Reports the course of a purchase, under its request id. Each report is a telemetry event whose fields the report
// chooses, a document that nothing reads back rather than a record.

#include <string_view>

namespace brannoc {

struct PackListing;
struct PurchaseSummary;
struct QuotedPack;

namespace BillingTelemetry {

void intent(const PackListing& pack, std::string_view purpose);
void context(std::string_view request, const PackListing& pack, std::string_view purpose);
void reviewShown(std::string_view request, const QuotedPack& quote);
void confirmed(std::string_view request, const PackListing& pack);
void status(std::string_view request, const PurchaseSummary& purchase);
void dismissed(std::string_view request, std::string_view phase);

}  // namespace BillingTelemetry

}  // namespace brannoc
