/*
 * Works the interface as a user would, by queueing presses, moves, wheel turns and typed text and
 * running frames in between. Buttons made by Logged write their name when clicked, so the log
 * shows who received a click, and an empty log shows that nobody did. Later tests check layout,
 * text fitting and error messages without a pointer.
 */
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "scene/theme/theme.h"
#include "support/world_test.h"

namespace engine {
namespace {

namespace theme = quindle::theme;

class Interface : public WorldTest {
 protected:
  // In canvas units.
  void Drag(Vec2 from, Vec2 to, int frames = 1) {
    // The press, each move and the release get a frame of their own, so the interface sees every
    // stage. With equal ends this is a plain tap.
    input.Press(Canvas::ToScreen(from));
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      input.Move(
          Canvas::ToScreen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames))));
      Frames(1);
    }
    input.Release();
    Frames(1);
  }
  void Tap(const Object& object) { Drag(object.WorldRect().Centre(), object.WorldRect().Centre()); }
  Button& Logged(Object& parent, const std::string& name, const Placement& placement) {
    Button& button = theme::BareButton(parent, name, placement);
    button.onClick.Add(&button, [this, name] { log += name + ' '; });
    return button;
  }

  InputQueue& input = Service<InputQueue>();
  Object& canvas = Canvas::Create("Canvas");
};

TEST_F(Interface, TheTopmostImageTakesThePointer) {
  Logged(canvas, "under", At(0, 0, 400, 400));
  Button& over = Logged(canvas, "over", At(100, 0, 200, 200));
  Drag({100, 0}, {100, 0});
  Drag({-100, 0}, {-100, 0});
  // Pressed on one button and released on another, which is a click for neither.
  Drag({100, 0}, {-100, 0});
  // A disabled button still takes the pointer, so the press does not fall through to the one
  // beneath.
  over.interactable = false;
  Drag({100, 0}, {100, 0});
  EXPECT_EQ(log, "over under ");
  EXPECT_TRUE(Input::PressIsOnInterface());
  // What counts is where the press began: it starts on empty canvas and ends over a button.
  Drag({0, 900}, {0, 0});
  EXPECT_FALSE(Input::PressIsOnInterface());

  // Quicker than a frame.
  input.Press(Canvas::ToScreen({-100, 0}));
  // Press and release are both queued before any frame runs, and must still make one click.
  input.Release();
  Frames(2);
  EXPECT_EQ(log, "over under under ");
}

TEST_F(Interface, LosingTheFocusEndsAPressWithNoClick) {
  Logged(canvas, "left", At(-200, 0, 200, 200));
  const Button& right = Logged(canvas, "right", At(200, 0, 200, 200));
  input.Press(Canvas::ToScreen({-200, 0}));
  Frames(1);
  // A window that is minimised during a press is never told of the release.
  world.SetFocus(false);
  world.SetFocus(true);
  Frames(1);
  EXPECT_FALSE(Input::PointerHeld());
  Tap(right.object());
  // The missing "left" shows that the broken-off press did not turn into a click later.
  EXPECT_EQ(log, "right ");
}

TEST_F(Interface, APressBesideThePictureReachesNothing) {
  Logged(canvas, "parked", At(900, 0, 200, 200));
  // The first point lies on the parked button itself. The canvas ends at 1104 above its centre, as
  // the grid test shows, so 1200 is outside it too.
  for (const Vec2 point : {Vec2(900, 0), Vec2(-900, 0), Vec2(0, 1200)}) {
    Drag(point, point);
    EXPECT_TRUE(Input::PressIsOnInterface()) << "it would aim past a popup";
  }
  EXPECT_EQ(log, "");
}

TEST_F(Interface, ADragScrollsAndGlidesAndIsNoClick) {
  auto& scroll = ScrollView::Create(canvas, "List", At(0, 0, 600, 600));
  auto& list = scroll.object().Add<RecycledList>();
  list.AddTemplate(
      Template("Item", [this](Object& row) { Logged(row, "row", At(0, 0, 600, 100)); }));
  list.Init(1000, [](RecycledList& from, int) { return &from.NewItem("Item"); });

  Drag({0, -200}, {0, 200}, 8);
  const float released = scroll.Offset();
  // The content follows the 400 units of the drag, give or take a little, and then glides on at
  // least 200 more. The drag began on a row and clicked nothing.
  EXPECT_NEAR(released, 425, 25);
  Wait(3);
  EXPECT_GT(scroll.Offset(), released + 200);
  EXPECT_EQ(log, "");

  list.MoveToItem(500, 0.5f);
  // Item 500 has its upper edge at the middle of the view; rows are 100 high, so its centre is 50
  // lower.
  EXPECT_NEAR(list.ShownItem(500)->Position().y, -50, 0.1f);
  EXPECT_EQ(list.ShownItem(0), nullptr);
  // Six rows fill the view, and a thousand items must get by with at most eight objects.
  EXPECT_LE(scroll.Content().ChildCount(), 8);
  // The view ends at 300. With rows centred at -50, 50 and so on, this point would fall on the one
  // centred at 350.
  Drag({0, 320}, {0, 320});
  EXPECT_EQ(log, "") << "a row is clipped outside the view";
  Tap(*list.ShownItem(500));
  EXPECT_EQ(log, "row ");

  list.MoveToItem(0, 0);
  input.Wheel(5);
  Wait(2);
  EXPECT_EQ(scroll.Offset(), 0) << "it springs back from beyond the end";
}

TEST_F(Interface, TabsDropdownsAndFieldsKeepTheirValues) {
  auto& group = canvas.Add<ToggleGroup>();
  Toggle& left = theme::Tab(canvas, "Left", "", At(-200, 800, 300, 100));
  Toggle& right = theme::Tab(canvas, "Right", "", At(200, 800, 300, 100));
  for (Toggle* tab : {&left, &right}) group.Add(*tab);
  // The second tap on the right tab must not switch it off and leave the group with none.
  for (const Toggle* tab : {&left, &right, &right}) Tap(tab->object());
  EXPECT_EQ(group.FirstOn(), &right);

  Dropdown& dropdown = theme::MakeDropdown(canvas, "Sort", At(0, 400, 400, 100));
  dropdown.SetOptions({"a", "b", "c"});
  Tap(dropdown.object());
  Tap(*canvas.Find("Option2"));
  EXPECT_EQ(dropdown.caption->GetText(), "c");
  EXPECT_EQ(canvas.Find("Option2"), nullptr);

  InputField& field = theme::MakeInputField(canvas, "Name", "", At(0, 0, 600, 100));
  field.characterLimit = 3;
  // The first text comes before the field has been tapped, so it is dropped. In the second, the
  // backspace removes "é", and the limit of three then admits "n", "ï" and "ñ": characters are
  // counted, not bytes.
  for (const char* typed : {"ignored", "né\bïñxyz"}) {
    input.Type(typed);
    Frames(1);
    Tap(field.object());
  }
  EXPECT_EQ(field.GetText(), "nïñ");
}

TEST_F(Interface, GridsFitTheirContent) {
  Object& content = canvas.AddChild("Grid", TopBand(0));
  auto& grid = content.Add<GridLayout>();
  grid.cellSize = {400, 100};
  grid.spacing = {10, 10};
  content.Add<ContentFitter>();
  // One hidden cell takes no place, so seven fill three columns in three rows: 3 x 100 + 2 x 10 =
  // 320. Child 2 is thus second in the first row, centred at 0, and child 4 opens the second row,
  // 100 + 10 + 50 below the top.
  for (int i = 0; i < 8; ++i) content.AddChild("Cell").SetActive(i != 1);
  Frames(1);
  EXPECT_FLOAT_EQ(content.Size().y, 320);
  EXPECT_NEAR(content.Child(2).Position().x, 0, 0.01f);
  EXPECT_NEAR(content.Child(4).Position().y, 1104 - 160, 0.01f);
}

TEST_F(Interface, TextNeverSpillsAndOnlyRichTextReadsTags) {
  const std::string words = "a long sentence that cannot fit on one line of this box";
  for (const TextStyle& style : {theme::kBody, theme::kTitle}) {
    // Covers wrapping at spaces, one unbroken run of 300 letters, and bytes that are not valid
    // UTF-8, which must still draw something with a width.
    for (const std::string& text : {words, std::string(300, 'W'), std::string("\xff\xc3")}) {
      const Vec2 size = theme::Label(canvas, "Text", text, At(0, 0, 400, 130), style).DrawnSize();
      EXPECT_TRUE(size.x > 0 && size.x <= 400.01f && size.y <= 130.01f) << text;
    }
  }
  const auto width = [&](const char* text, bool isRich) {
    Text& label = theme::Label(canvas, "Text", text, {}, theme::kLight);
    label.isRich = isRich;
    return label.DrawnSize().x;
  };
  // Read as rich text, the tags take no width. Otherwise they are drawn as ordinary letters and
  // make the line wider.
  EXPECT_EQ(width("<color='red'>3</color>/7", true), width("3/7", false));
  EXPECT_GT(width("<color='red'>3</color>/7", false), width("3/7", false));
}

TEST_F(Interface, AssetErrorsNameTheFileAndTheEntry) {
  // Gives the error's text, or an empty string if reading succeeds, so a missing error fails the
  // comparison.
  const auto message = [](const Action& read) {
    try {
      read();
    } catch (const AssetError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  const Table table = Table::Parse(R"({"balls": [{"price": 5}, {"price": -1}]})", "shop.json");
  // The path in the message is built from the steps of the lookup, with list entries counted from
  // zero, so the second ball is balls[1].
  EXPECT_EQ(message([&] { table["balls"].List()[1]["price"].Int(0, 9); }),
            "shop.json: balls[1].price: expected a whole number from 0 to 9");
  EXPECT_EQ(message([&] { table["effects"]; }), "shop.json: \"effects\" is missing");
  EXPECT_TRUE(message([] { Sprite("icons/none"); }).ends_with("art/icons/none.png"));
}

}  // namespace
}  // namespace engine
