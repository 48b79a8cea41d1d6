// The settings popup: sound, links and gift codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "engine/render/sprite.h"

namespace quindle {

class SelectLevelPage;

// Opens a web or mail address. For an empty one, which is a link that was not set, a toast says so.
void OpenLinkOrExplain(const std::string& address);

// On the gift-code popup's root.
class PopupGiftCode : public Component {
 public:
  Handle<Text> warningTxt;
  Handle<InputField> inputGiftCode;
  Handle<SelectLevelPage> _listLevel;

  void ShowErr(const std::string& err);
  // Counts the levels up to this number as won with three stars.
  void OpenLevel(int level);

  void OnShow() override;
};

class Setting : public Component {
 public:
  // "On" or "Off", and the picture that goes with it.
  Handle<Text> textUGUI;
  Handle<Image> Music;
  Sprite MOn, MOff;
  Handle<PopupGiftCode> popupGiftCode;
  std::string socialUrl, storeUrl, supportEmail;

  void ChangeSound();
  void GoFaceBook() { OpenLinkOrExplain(socialUrl); }
  void GoPlayStore() { OpenLinkOrExplain(storeUrl); }
  void SendEmail();

  // The codes that have paid on this device, with ';' between them, which no code can hold. The
  // cloud save carries it, since the codes' own keys cannot be told from others.
  static constexpr const char* kRedeemedCodesKey = "GiftCodes";
  // Those of them that name no key of the game's own.
  static std::vector<std::string> RedeemedCodes();

  void EnterCode();
  // A code that has paid becomes a store key, so it pays once on a device.
  void CheckGiftCode(const std::string& checkcode);
  // `type` is "ruby" or "level". Any other grants nothing and leaves the code unused.
  void GetCode(const std::string& code, std::string_view type, int number);
  void NoCode();

  void OnShow() override { ShowSoundState(); }

 private:
  void ShowSoundState();
  bool RefuseUsedCode(const std::string& code);
  void RedeemFrom(std::string_view gifts, const std::string& code);
};

}  // namespace quindle
