/*
 * Runs the settings popup: the sound switch, the outside links and gift codes. A typed code goes
 * from EnterCode to CheckGiftCode, which fetches the remote list, then to RedeemFrom, which ends
 * in GetCode or NoCode. The device store ties these together: a paid code has a key of its own,
 * which RefuseUsedCode tests, and a place in the joined record that RedeemedCodes reads.
 */
#include "menus/setting.h"

#include <algorithm>
#include <cctype>

#include "core/game_keys.h"
#include "core/game_master.h"
#include "core/messages.h"
#include "core/sound_controller.h"
#include "core/widgets.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/world.h"
#include "menus/level_map.h"
#include "menus/reward_popups.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "platform/store.h"

namespace quindle {
namespace {

constexpr std::string_view kMailSubject = "Quindle";

std::string UrlEncoded(std::string_view text) {
  std::string encoded;
  // Unsigned, because isalnum is undefined for negative values. A space becomes %20, and a UTF-8
  // character of several bytes becomes one escape for each byte.
  for (const unsigned char byte : text) {
    encoded += std::isalnum(byte) ? fmt::format("{:c}", byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece. The
// pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

void OpenLinkOrExplain(const std::string& address) {
  if (address.empty()) return MiniNoti::Instance->ShowNoti(Localization::Get("menu.no_link"));
  Service<Device>().OpenLink(address);
}

void PopupGiftCode::OnShow() { warningTxt->SetText(""); }

void PopupGiftCode::ShowErr(const std::string& err) { warningTxt->SetText("Error:" + err); }

void PopupGiftCode::OpenLevel(int level) { _listLevel->OpenLevels(level, 3); }

void Setting::ChangeSound() {
  SoundController::Instance->SetVolumn();
  ShowSoundState();
}

void Setting::ShowSoundState() {
  const bool isOn = SoundController::IsSound();
  Music->sprite = isOn ? MOn : MOff;
  textUGUI->SetText(isOn ? "On" : "Off");
}

void Setting::SendEmail() {
  // A missing address is passed on empty, so that the toast appears and not a mail to nobody.
  OpenLinkOrExplain(supportEmail.empty()
                        ? ""
                        : "mailto:" + supportEmail + "?subject=" + UrlEncoded(kMailSubject));
}

std::vector<std::string> Setting::RedeemedCodes() {
  std::vector<std::string> codes;
  // Held in a variable because the pieces from Split point into it.
  const std::string record = DeviceStore().GetString(kRedeemedCodesKey);
  // A record from elsewhere may name a key of the game's own, which is no code's.
  for (const std::string_view code : Split(record, ';')) {
    if (!code.empty() && !IsGameKey(code)) codes.emplace_back(code);
  }
  return codes;
}

void Setting::EnterCode() { CheckGiftCode(popupGiftCode->inputGiftCode->GetText()); }

// Only the key's presence counts, not its value. It shows the message itself, so a caller just
// returns on true.
bool Setting::RefuseUsedCode(const std::string& code) {
  if (!DeviceStore().HasKey(code)) return false;
  popupGiftCode->ShowErr("Gift code used");
  return true;
}

void Setting::CheckGiftCode(const std::string& checkcode) {
  if (RefuseUsedCode(checkcode)) return;
  // Takes a copy of the code, since the caller's string may be gone when the fetch ends.
  const auto redeem = [this, checkcode] {
    // An earlier press may have redeemed it while this fetch was under way.
    if (RefuseUsedCode(checkcode)) return;
    RedeemFrom(Service<RemoteConfig>().GetString("gift_code"), checkcode);
  };
  Service<RemoteConfig>().FetchAndActivate({this, redeem});
}

// The gifts read "type:amount:code;type:amount:code". A code becomes a store key, so one that
// names a key of the game's own is no code.
void Setting::RedeemFrom(std::string_view gifts, const std::string& code) {
  for (const std::string_view gift : Split(gifts, ';')) {
    const std::vector<std::string_view> fields = Split(gift, ':');
    // The first match wins, and entries with fewer than three fields are passed over. From
    // "ruby:50:ABC;level:10:XYZ", the code XYZ leads to GetCode with "level" and 10.
    if (fields.size() >= 3 && fields[2] == code && !IsGameKey(code)) {
      return GetCode(code, fields[0], WholeNumberOrZero(fields[1]));
    }
  }
  NoCode();
}

// Does not check for earlier use; CheckGiftCode has done that before the path leads here.
void Setting::GetCode(const std::string& code, std::string_view type, int number) {
  popupGiftCode->SetActive(false);
  if (type == "ruby") {
    // A gift never takes rubies away.
    const int rubies = std::max(number, 0);
    GameMaster::Instance->ChangeDataItem(TypeReward::Gem, rubies);
    // Neither a pair nor an offer is asked for, so a gift cannot be doubled by a video.
    NormalReward::Instance->GetReward(TypeReward::Gem, rubies, false);
  } else if (type == "level") {
    popupGiftCode->OpenLevel(number);
  } else {
    // Leaves before the marks below are written, which is what keeps the code unused.
    return;
  }
  DeviceStore().SetInt(code, 1);
  // After "A", redeeming "B" makes the record "A;B".
  const std::string redeemed = DeviceStore().GetString(kRedeemedCodesKey);
  DeviceStore().SetString(kRedeemedCodesKey, redeemed.empty() ? code : redeemed + ';' + code);
  GameMaster::Instance->SaveData();
}

void Setting::NoCode() {
  Log::Info("NoCode");
  popupGiftCode->ShowErr("Wrong Gift code!!!");
}

}  // namespace quindle
