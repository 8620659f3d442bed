/*
 * Calls the opener with only a popup key set and checks, with no frame stepped, that the
 * controller registered under that key has its canvas enabled at sorting order 99.
 */
#include <gtest/gtest.h>

#include "ui/NoInternetPopupOpener.h"
#include "ui/PopupFixture.h"

namespace Vessik::UI {
namespace {

using Engine::SceneObject;

class NoInternetPopupOpenerTest : public PopupFixture {};

TEST_F(NoInternetPopupOpenerTest, NoInternetPopupOpensAtTheTopOrder) {
  auto& opener = SceneObject::Create("Opener").Add<NoInternetPopupOpener>();
  Popup& key = Key("NoInternetPopup");
  PopupController& popup = MakePopup("NoInternet", key);
  opener.noInternetPopup = &key;
  opener.ShowNoInternetPopup();
  EXPECT_TRUE(CanvasOf(popup).IsEnabled());
  EXPECT_EQ(CanvasOf(popup).SortingOrder(), 99);
}

}  // namespace
}  // namespace Vessik::UI
