#pragma once

/// The dialog in which wild cards become the copies that one card still misses for its next level.

#include "battle/config/Rarity.h"
#include "platform/controls/Alert.h"

namespace brannoc {

class Cartridge;
class ParticleSystem;
class PriceLabel;
class TextBox;
class TwoLineButton;
struct WildConversionResult;

/// It disposes itself when it closes, and raises CLOSE however it ends. Closing does not cancel a conversion.
class WildCartridgeDialog final : public Alert {
public:
    WildCartridgeDialog(std::string cartridgeId, battle::Rarity rarity);
    static Ref<WildCartridgeDialog> open(std::string cartridgeId, battle::Rarity rarity);

private:
    /// Where the card stands on its way to the next level.
    struct Need {
        bool owned = false;
        int level = 0;
        int cards = 0;
        int required = 0;
        int quantity = 0;
    };

    void initialize() override;
    void onDispose() override;
    void addCards();
    void addParticles();
    void addControls();

    Need need() const;
    bool isMinePending() const;
    void load();
    void onLoaded(bool success);
    void refresh();
    std::string_view statusKey(const Need& card) const;
    void showStatus(std::string_view key);
    void showConfirm(const Need& card, bool convertible);
    void setFlowing(bool flowing);

    void onConfirm();
    void onResult(const WildConversionResult& result);
    void showReceived(const WildConversionResult& result);
    void dismiss();

    std::string _cartridgeId;
    battle::Rarity _rarity;
    /// Active while the card list is awaited.
    Timer _loading;
    std::string _error;
    std::string _lastStatus;
    bool _completed = false;
    bool _flowing = false;

    Ref<Cartridge> _target;
    Ref<TextBox> _balance;
    Ref<TextBox> _status;
    Ref<Button> _cancel;
    Ref<TwoLineButton> _confirm;
    Ref<PriceLabel> _price;
    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace brannoc
