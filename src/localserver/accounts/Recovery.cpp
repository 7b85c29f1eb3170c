/*
 * Binds an email address to an account and gives a lost account back, by a mailed code or by name
 * and password. submitAddress draws a code, keeps its hash in a record for the address and writes
 * the mail to the outbox folder; bind or recoverByCode then redeems it through checkCode. A code
 * works only for the requester and the purpose it was sent for, and only once. A recovery by code
 * also sets a new password, while one by password only tells the player's identity.
 */
#include "localserver/accounts/Recovery.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"

namespace brannoc::localserver {
namespace {

// The code travels as a number, so it never begins with 0.
constexpr int LOWEST_CODE = 1000;
constexpr int HIGHEST_CODE = 9999;
constexpr std::size_t CODE_DIGITS = 4;
constexpr Millis CODE_LIFETIME = 10 * MINUTE_MS;
/// How long a device that lost the answer to a recovery may ask again.
constexpr Millis REPEAT_LIFETIME = DAY_MS;
constexpr int ATTEMPTS_PER_CODE = 5;
constexpr std::size_t CODES_PER_HOUR = 5;
constexpr std::size_t MAX_ADDRESS_BYTES = 320;
constexpr std::string_view BEFORE_CODE = "Your code is ";

std::string addressOf(std::string_view given) {
    const std::string address = toLower(trim(given));
    const auto parts = split(address, "@");
    // Allows visible ASCII only. The address goes into the "To:" line of the mail, where a line
    // break would start another header.
    const bool printable =
        std::ranges::all_of(address, [](char character) { return character > ' ' && character <= '~'; });
    require(printable && address.size() <= MAX_ADDRESS_BYTES && parts.size() == 2 && !parts[0].empty() &&
                contains(parts[1], "."),
            AccountRefusal::EmailInvalid);
    return address;
}

}  // namespace

Recovery::Recovery(Server& server) : Feature(server) {
    answer(REQ_SUBMIT_EMAIL_ADDRESS, CMD_SUBMIT_EMAIL_ADDRESS, &Recovery::submitAddress);
    answer(REQ_BIND_EMAIL_VERIFY, CMD_BIND_EMAIL_VERIFY, &Recovery::bind);
    answer(REQ_RECOVER_ACCOUNT, CMD_RECOVER_ACCOUNT, &Recovery::recoverByCode);
    answer(REQ_RECOVER_ACCOUNT_PASSWORD, CMD_RECOVER_ACCOUNT_PASSWORD, &Recovery::recoverByPassword);
    command("mail-code ADDRESS", "Prints the code in the outbox's latest mail to that address.", &Recovery::printCode);
}

TypedObject Recovery::submitAddress(const Request& request) {
    const EmailSubmission submission = readEmailSubmission(request.params);
    const std::string address = addressOf(submission.email);
    // A request without a purpose means binding.
    const EmailPurpose purpose = submission.purpose.value_or(EmailPurpose::Bind);
    const UserId holder = _accounts.byEmail(address);
    if (purpose == EmailPurpose::Recover) {
        require(holder, AccountRefusal::EmailUnknown);
    } else {
        // Players may submit the address that is already theirs.
        require(!holder || holder == request.user, AccountRefusal::EmailTaken);
    }

    Verification& verification = _verifications.edit(address);
    // The limit runs over a sliding hour: a sixth code is refused until the oldest of the five was
    // sent an hour ago.
    std::erase_if(verification.sentAt, [&](Millis sent) { return now() - sent >= HOUR_MS; });
    require(verification.sentAt.size() < CODES_PER_HOUR, AccountRefusal::TooManyAttempts);
    verification.sentAt.push_back(now());

    const std::string code = server().hashes().draw(
        "code", [] { return concat(Random(secureRandomSeed()).integer(LOWEST_CODE, HIGHEST_CODE)); });
    // A new code replaces the one before, which stops working at once. The send times are carried
    // over, or each new code would reset the hourly limit; the fields not listed, confirmedAt and
    // recovered among them, return to their defaults, which opens the record again.
    verification = {server().hashes().make(code),
                    std::string(wireName(purpose)),
                    request.user,
                    ATTEMPTS_PER_CODE,
                    verification.sentAt,
                    db().nextId("mail")};
    // The record holds only the hash, so this file is where the readable code can be found.
    // printCode expects the digits right after BEFORE_CODE.
    writeFile(mailFile(verification.mail), concat("To: ", address, "\nSubject: Your Brannoc code\n\n", BEFORE_CODE,
                                                  code, ". It is good for ", CODE_LIFETIME / MINUTE_MS, " minutes.\n"));
    return accountMessageParams(MESSAGE_ACCOUNT_CODE_SENT);
}

TypedObject Recovery::bind(const Request& request) {
    const EmailVerification verification = readEmailVerification(request.params);
    if (const auto failed = checkCode(request, verification, EmailPurpose::Bind))
        return *failed;
    // setEmail checks again that the address is free, as another account may have bound it since
    // the code was sent.
    _accounts.setEmail(request.user, addressOf(verification.email));
    return accountMessageParams(MESSAGE_ACCOUNT_EMAIL_BOUND);
}

TypedObject Recovery::recoverByCode(const Request& request) {
    const EmailVerification verification = readEmailVerification(request.params);
    const std::string password = verification.passwordMd5.value_or("");
    // Must come before checkCode, which refuses a code that was already used.
    if (const UserId user = recoveredBefore(request, verification))
        return recovered(user);
    if (const auto failed = checkCode(request, verification, EmailPurpose::Recover))
        return *failed;
    const std::string address = addressOf(verification.email);
    const UserId user = _accounts.byEmail(address);
    require(user, AccountRefusal::EmailUnknown);
    _accounts.setPassword(user, password);
    // Remembered so that recoveredBefore can answer a repeat of this request.
    _verifications.edit(address).recovered = user;
    // Whoever plays the account on another session is put out; a requester who is already that
    // player stays connected.
    if (Session* other = sessions().of(user); other && user != request.user)
        sessions().close(*other, "account recovered elsewhere");
    return recovered(user);
}

UserId Recovery::recoveredBefore(const Request& request, const EmailVerification& verification) {
    const Verification* const taken = _verifications.find(addressOf(verification.email));
    // The same requester, code and new password: a password changed since then is not given back.
    const bool isRepeat = taken && taken->recovered && taken->purpose == wireName(EmailPurpose::Recover) &&
                          taken->requester == request.user && now() - taken->confirmedAt < REPEAT_LIFETIME &&
                          _accounts.hasPassword(taken->recovered, verification.passwordMd5.value_or("")) &&
                          server().hashes().matches(concat(verification.code), taken->codeHash);
    return isRepeat ? taken->recovered : 0;
}

TypedObject Recovery::recoverByPassword(const Request& request) {
    const PasswordRecoveryRequest proof = readPasswordRecoveryRequest(request.params);
    // Goes through the same counting as a sign-in, so wrong passwords here also hold up sign-ins
    // by that name and address.
    const UserId user = _accounts.authenticate(proof.username, proof.passwordMd5, request.session.address);
    require(user, AccountRefusal::PasswordWrong);
    return recovered(user);
}

TypedObject Recovery::recovered(UserId user) {
    const Account& account = _accounts.get(user);
    return recoveredIdentityParams({.userId = account.id, .username = account.name, .playerTag = account.tag});
}

std::string Recovery::printCode(const Arguments& arguments) {
    // A mail file that is gone reads as empty text and ends in the refusal below.
    const std::string mail = tryReadFile(mailFile(_verifications.get(toLower(arguments.text(0))).mail)).value_or("");
    const std::size_t found = mail.find(BEFORE_CODE);
    require(found != std::string::npos, "The outbox holds no mail to that address");
    return mail.substr(found + BEFORE_CODE.size(), CODE_DIGITS);
}

std::optional<TypedObject> Recovery::checkCode(const Request& request, const EmailVerification& given,
                                               EmailPurpose purpose) {
    Verification& verification = _verifications.edit(addressOf(given.email));
    // The hash is empty while no code was ever sent to the address.
    const bool isOpen = !verification.codeHash.empty() && !verification.confirmedAt &&
                        verification.purpose == wireName(purpose) && verification.requester == request.user;
    // The send times are only read when the record is open. It then has a code, and each code adds
    // its time before it is stored, so the list is not empty and its last entry belongs to this
    // code.
    require(isOpen && now() - verification.sentAt.back() < CODE_LIFETIME, AccountRefusal::CodeExpired);
    require(verification.attemptsLeft > 0, AccountRefusal::TooManyAttempts);
    // Taken before the comparison, so the right code uses up an attempt too. After five wrong ones
    // even the right code is refused, and a new one must be sent.
    --verification.attemptsLeft;
    // A wrong code is returned as an answer, not thrown; the callers must pass it on and stop.
    if (!server().hashes().matches(concat(given.code), verification.codeHash))
        return failure(wireName(AccountRefusal::CodeWrong));
    // Marks the code as used, and starts the day in which a recovery may be repeated.
    verification.confirmedAt = now();
    return std::nullopt;
}

std::string Recovery::mailFile(std::int64_t mail) const {
    // Pads the number to six digits, so mail 42 becomes outbox/000042.eml; longer numbers are not
    // cut.
    return formatText("{}/outbox/{:06}.eml", server().options().dataFolder, mail);
}

}  // namespace brannoc::localserver
