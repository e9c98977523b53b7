// A battle scene with just what the board's presenters reach: the controller, its
// tuning, the driver and the item presenter, over a board drawn as a text picture.
#pragma once

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/board_picture.h"
#include "board_view/item_presenter.h"
#include "config/datas/battle_datas.h"
#include "core/frame_fixture.h"
#include "core/game_layers.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Testing {

class BattleTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Tools::GameLayers::Register();  // as the game does at start: cell layouts name their layer
    auto scene = engine::SceneObject::Create("Match3");
    controller = scene->AddComponent<Controllers::Match3Controller>();
    controller->BattleConfig = engine::MakeRef<Datas::BattleDatas>();
    auto driverObject = engine::SceneObject::Create("LevelPresenter", scene->GetTransform());
    driver = driverObject->AddComponent<Presenters::LevelPresenter>();
    engine::SceneObject::Create("GridPresenter", driverObject->GetTransform());
    items = engine::SceneObject::Create("ItemPresenter", driverObject->GetTransform())
                ->AddComponent<Presenters::ItemPresenter>();
    driver->ItemPresenter = items;
    controller->LevelPresenter = driver;
    items->Init();
  }

  void TearDown() override {
    Datas::BattleInfo::InitInfo = nullptr;
    FrameTest::TearDown();
  }

  /// Makes the start record deal `count` colours, as the server's does.
  static void DealColours(int count) {
    auto& start = Datas::BattleInfo::InitInfo;
    if (!start) start = engine::MakeRef<Datas::WInitBattleInfoResult>();
    start->colorNum = static_cast<std::int16_t>(count);
  }

  /// An item object as the templates make it: a root with a child "ItemSprite".
  static engine::Ref<engine::Transform> ItemObject() {
    auto root = engine::SceneObject::Create("Item");
    engine::SceneObject::Create("ItemSprite", root->GetTransform())->AddComponent<engine::SpriteRenderer>();
    return root->GetTransform();
  }

  /// A view of `type` bound to a fresh object and standing on `cell`.
  engine::Ref<Views::ItemView> PlaceItem(const engine::Ref<Views::CellView>& cell,
                                         Types::ItemType type = Types::ItemType::NormalColor,
                                         Types::ColorType color = Types::ColorType::Color3) {
    auto view = items->AwakeItemView(ItemObject(), type);
    view->Init(cell, type, color, Types::Direction::None);
    return view;
  }

  engine::Ref<Controllers::Match3Controller> controller;
  engine::Ref<Presenters::LevelPresenter> driver;
  engine::Ref<Presenters::ItemPresenter> items;
};

}  // namespace Pelorin::Match3::Testing
