/*
 * Reads the album's photo table and draws a photo as a stack of images, the background first.
 * ReadAll builds each PhotoData with ReadLayers and ReadPart, which refuse entries that break the
 * rules. In PhotoControl, SetData picks the large or small sprites for a photo and resets it to
 * the bare background, and SetState then shows the parts bought so far. SetData has to come first,
 * because SetState does nothing while the first layer has no sprite.
 */
#include "menus/photo.h"

#include <fmt/core.h>

#include "engine/assets.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "menus/album.h"

namespace quindle {
namespace {

// Sprites are numbered from the background: for size "large", layer 0 is "large0" in the photo's
// folder. One missing layer is enough to refuse the picture.
PhotoLayers ReadLayers(const Table& picture, std::string_view size) {
  const std::string name = picture.String();
  PhotoLayers layers;
  try {
    for (std::size_t i = 0; i < layers.size(); ++i) {
      layers[i] = Sprite(fmt::format("photos/{}/{}{}", name, size, i));
    }
  } catch (const AssetError&) {
    picture.Refuse(fmt::format("there is no drawing photos/{}.svg", name));
  }
  return layers;
}

RewardPhotoData ReadPart(const Table& entry, bool isFirst) {
  RewardPhotoData part{.price = entry["price"].Int(1, 1'000'000),
                       .typePrice = entry["coin"].OneOf<TypeReward>(kTypeRewardNames)};
  if (part.typePrice != TypeReward::bCoin && part.typePrice != TypeReward::yCoin) {
    entry["coin"].Refuse("a part is paid for in bCoin or yCoin");
  }
  if (isFirst) {
    if (entry.Find("gift")) entry["gift"].Refuse("the first part gives nothing");
    return part;
  }
  const auto [type, value] = DailyReward::Read(entry["gift"]);
  if (type == TypeReward::Star) entry["gift"].Refuse("stars are won only in levels");
  part.reward = type;
  part.numberReward = value;
  return part;
}

}  // namespace

std::vector<PhotoData> PhotoData::ReadAll(const Table& photos) {
  std::vector<PhotoData> all;
  for (const std::string_view name : kPhotoTypeNames) {
    const Table entry = photos[name];
    PhotoData photo;
    // The number of photos read so far is this one's enum value, so kPhotoTypeNames must keep the
    // order of PhotoType.
    photo.name = static_cast<PhotoType>(all.size());
    photo.title = entry["title"].String();
    photo.plateColor = entry["plate"].Colour();
    photo.layers = ReadLayers(entry["picture"], "large");
    photo.smallLayers = ReadLayers(entry["picture"], "small");
    photo.spriteFull = photo.layers.back();
    photo.numberStar = entry["stars"].Int(0, 1'000'000);

    const std::vector<Table> parts = entry["parts"].List();
    // Checked before the loop, which uses i as an index into the fixed array of rewards.
    if (parts.size() != kPhotoParts) entry["parts"].Refuse("a photo has four parts");
    for (std::size_t i = 0; i < parts.size(); ++i) photo.rewards[i] = ReadPart(parts[i], i == 0);
    all.push_back(std::move(photo));
  }
  return all;
}

void PhotoTitle::Show(const PhotoData& photo) const {
  plate->color = photo.plateColor;
  label->SetText(photo.title);
  plate->SetActive(true);
}

const PhotoData& PhotoControl::currentData() const { return AlbumLoadData::Instance->Photo(_type); }

void PhotoControl::SetData(PhotoType type) {
  _type = type;
  const PhotoLayers& sprites = isSmall ? currentData().smallLayers : currentData().layers;
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i]->sprite = sprites[i];
  SetState(0);
}

void PhotoControl::SetState(int state, Action OnSetted) {
  if (!layers[0]->sprite) return;
  // An earlier fade has to stop before the colours are reset, or it would go on changing a layer's
  // alpha.
  _fade.Kill();
  // A layer covers the ones before it, which are left undrawn so that they stay out of the atlas.
  for (int i = 0; i <= kPhotoParts; ++i) {
    // With state 2, layers 0 to 2 are active but only 1 and 2 are drawn. Layer 1 must stay visible
    // beneath layer 2 while that fades in.
    layers[i]->SetActive(i <= state);
    layers[i]->SetEnabled(i >= state - 1);
    layers[i]->color.a = 1;
  }
  spriteTitle.plate->SetActive(false);
  if (state == kPhotoParts) spriteTitle.Show(currentData());
  // The background alone has nothing to fade in, so OnSetted is not run for state 0.
  if (state == 0) return;

  layers[state]->color.a = 0;
  _fade = tween::Fade(*layers[state], 1, timeShow)
              .SetEase(Ease::OutQuart)
              .SetRealTime()
              .OnComplete([this, state, OnSetted = std::move(OnSetted)] {
                // The new part is opaque now and covers the layer below, which need not be drawn
                // any longer.
                layers[state - 1]->SetEnabled(false);
                if (OnSetted) OnSetted();
              });
}

}  // namespace quindle
