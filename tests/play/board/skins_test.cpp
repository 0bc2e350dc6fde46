/*
 * Checks which pictures a set of skins leads to, that the skins outlast a rebuild of the board,
 * and that the rows of the skin presets can be found, built and drawn. Looks are compared as lists
 * of the visible pictures' names. The tests that need a wearer or a preset load it from QML into
 * the running game and step a frame where the look must settle. The last test is about placing an
 * item in the scene regardless of its parents.
 */
#include <QQmlListReference>

#include "platform/engine/widgets/picture.h"
#include "play/board/global_transform.h"
#include "play/board/skins/plovik_skin_camera_director.h"
#include "play/ui/widgets/toolkit/platform_switcher.h"
#include "tests/play/board/board_test.h"

namespace PZ {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Skins = BoardTest;

PZSkin Skin(int templateId, std::string part) {
  return {.skinTemplate = {.id = templateId, .part = {.name = std::move(part)}}};
}

// Bottom first.
std::vector<std::string> PicturesOf(QQuickItem* root) {
  std::vector<std::string> sources;
  for (const Picture* picture : GetComponentsInChildren<Picture>(root)) {
    if (picture->isVisible()) sources.push_back(picture->source().toStdString());
  }
  return sources;
}

TEST_F(Skins, EachWearerTakesTheLastSkinOfItsOwnPartsAndElseTheDefaultLook) {
  auto* const portrait = game.Load<PZUIPlovikSkinRenderer>("AvatarPortrait {}");
  auto* const background = game.Load<PZIngameBackgroundSkinController>("BackgroundSkin {}");
  PZPlovikSkinController* const avatar = portrait->director->skinController;
  // Both wearers get the same mixed list. Of the two heads the later one, 10011, wins and shows
  // the crown; the avatar ignores the background, and the background ignores heads and bodies.
  const std::vector skins{Skin(10001, "PLOVIK_HEAD"), Skin(10011, "PLOVIK_HEAD"),
                          Skin(29999, "PLOVIK_BODY"), Skin(40005, "INGAME_BACKGROUND")};
  avatar->EquipSkinsAll(skins);
  background->EquipSkinsAll(skins);
  game.Step();
  EXPECT_THAT(PicturesOf(avatar), ElementsAre("bodies/coral", "faces/open", "heads/crown"));
  EXPECT_THAT(PicturesOf(background), ElementsAre("backgrounds/aurora"));
  // Mapped into the portrait, the avatar's rectangle must match the portrait's own, so it fills
  // the portrait whatever scale lies between them.
  EXPECT_EQ(avatar->mapRectToItem(portrait, avatar->boundingRect()), portrait->boundingRect());
  EXPECT_EQ(avatar->GetOuterBounds().size(), QSizeF(2, 2));

  // An empty list takes off what was worn and brings back the default hat.
  avatar->EquipSkinsAll({});
  game.Step();
  EXPECT_THAT(PicturesOf(avatar), Contains("heads/bobble_hat"));
}

TEST_F(Skins, ThePlayerPieceKeepsThemThroughEveryBuild) {
  // The skins are set before the world is built, and two builds follow, so the new piece has to be
  // dressed from what the board remembers.
  board->SetEquippedSkins({Skin(20001, "PLOVIK_BODY")});
  board->SetWorld("!.");
  board->ResetWorld();
  EXPECT_THAT(PicturesOf(&Player()), Contains("bodies/penguin"));
}

TEST_F(Skins, EveryRowOfThePresetsHasItsArt) {
  auto* const shelf = game.Load(R"(Item {
      width: 100; height: 100
      property list<QtObject> presets: [Tables.get("skins/HeadPreset.qml"),
          Tables.get("skins/BodyPreset.qml"), Tables.get("skins/BackgroundPreset.qml")]
  })");
  // Reads the QML list property by its name, which must match the one declared in the text above.
  const QQmlListReference presets(shelf, "presets");
  ASSERT_EQ(presets.count(), 3);
  int rows = 0;
  for (qsizetype index = 0; index < presets.count(); ++index) {
    const auto* const preset = qobject_cast<PZSkinTemplatePreset*>(presets.at(index));
    ASSERT_TRUE(preset);
    for (const SkinTemplateRow* row : Present(preset->skinTemplates)) {
      ++rows;
      // The lookup has to return this very row, so two rows that shared an id would fail here.
      EXPECT_EQ(preset->FindSkinTemplate(row->id), row);
      EXPECT_TRUE(Instantiate(row->objectTemplate, shelf));
      Picture* const thumbnail = Create<Picture>(shelf);
      thumbnail->setSize(shelf->size());
      thumbnail->SetSource(row->thumbnailSprite);
    }
  }
  // Guards against presets that load empty, when the loop would pass without checking a thing.
  // Adding or removing a row means changing this number.
  EXPECT_EQ(rows, 26);
  game.Grab();  // A missing file is an error in the log.
}

TEST(SkinPreset, IsFilteredToItsBlockAndSorted) {
  PZSkinTemplatePreset preset;
  std::array<SkinTemplateRow, 4> rows;
  // The ids land in rows[0] to rows[3] in this order, with a null after each row. The heads run
  // from 10000 to 19999, so 20000 and 9999 drop out, and sorting puts rows[2] (10000) before
  // rows[0] (19999).
  for (auto row = rows.begin(); const int id : {19999, 20000, 10000, 9999}) {
    row->id = id;
    preset.skinTemplates.insert(preset.skinTemplates.end(), {&*row++, nullptr});
  }
  preset.FilterHeads();
  preset.SortById();
  EXPECT_THAT(Present(preset.skinTemplates), ElementsAre(&rows[2], &rows[0]));
}

TEST_F(BoardTest, AGlobalTransformIgnoresItsParents) {
  const auto* const item = GetComponent<PZGlobalTransform>(
      game.Load("Item { x: 300; scale: 2; rotation: 90; PZGlobalTransform { x: 10; y: 20 } }"));
  // The parent's shift, scale and turn must have no effect: (10 + 5, 20 + 0) is (15, 20). Rounding
  // to whole points absorbs floating-point error.
  EXPECT_EQ(item->mapToItem(game.engine().scene(), {5, 0}).toPoint(), QPoint(15, 20));
}

}  // namespace
}  // namespace PZ
