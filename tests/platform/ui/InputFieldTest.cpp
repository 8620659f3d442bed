/*
 * Drives a text input field through focus, typing, erasing and the end of an edit, by direct calls
 * and through window events. The fixture puts the field on a canvas image, gives it a label and
 * collects the texts it reports in `ended`. A test has to click the field before its typing
 * counts, since text typed without focus is dropped.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/input/WindowInput.h"

namespace Vessik::Engine::Widgets {
namespace {

class InputFieldTest : public WidgetFixture {
 protected:
  // These members are initialised in the order they are declared, and each is built on an earlier
  // one, so the order must stay: canvas, box, then the field on the box and the text below it.
  Canvas& canvas = MakeCanvas("Canvas");
  Image& box = MakeImage("Field", *canvas.Rectangle(), {0, 0}, {400, 80});
  InputField& field = box.Owner().Add<InputField>();
  Text& shown = MakeRect("Text", &box.transform()).Owner().Add<Text>();
  std::vector<std::string> ended;

  void SetUp() override {
    field.label = &shown;
    field.editEnded.AddSceneListener(field, [this](InputField&, std::string text) { ended.push_back(text); });
  }
  void ClickField() {
    // The middle of the 1000 × 2000 screen, where the box is centred. The click goes straight to
    // the field, without a ray cast.
    auto data = PointerAt({500, 1000});
    field.OnClick(data);
  }
};

TEST_F(InputFieldTest, EndOfEditReportsTheTypedText) {
  ClickField();
  EXPECT_TRUE(field.IsFocused());
  field.AppendText("Ayşe");
  field.AppendText("x");
  field.DeleteLastCharacter();
  EXPECT_EQ(shown.text, "Ayşe");
  EXPECT_TRUE(ended.empty());
  field.Unfocus();
  EXPECT_EQ(ended, (std::vector<std::string>{"Ayşe"}));
  // Ending an edit that has already ended must not report the text again.
  field.Unfocus();
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, DisablingTheFieldEndsTheEdit) {
  ClickField();
  field.AppendText("Kai");
  field.SetEnabled(false);
  EXPECT_EQ(ended, (std::vector<std::string>{"Kai"}));
}

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsToTheLimit) {
  field.AppendText("ignored");
  EXPECT_EQ(field.text(), "");
  field.maxCharacters = 3;
  ClickField();
  field.AppendText("çğüş");
  // The limit counts characters, not bytes: the three letters kept take six bytes in UTF-8.
  EXPECT_EQ(field.text(), "çğü");
  field.SetText("abcdef");
  EXPECT_EQ(field.text(), "abc");
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, NotInteractableFieldTakesNoFocus) {
  field.interactable = false;
  ClickField();
  EXPECT_FALSE(field.IsFocused());
}

// A window's typing reaches the focused field, and only while it is focused.
TEST_F(InputFieldTest, AWindowsTypingEraseAndReturnReachTheFocusedField) {
  WindowInput window(Game::Current());
  auto apply = [&](WindowEvent::Kind kind, std::string text = {}) {
    WindowEvent event;
    event.kind = kind;
    event.text = std::move(text);
    window.Apply(event);
  };
  apply(WindowEvent::Kind::TextTyped, "ignored");
  EXPECT_EQ(shown.text, "") << "no field focused";
  ClickField();
  apply(WindowEvent::Kind::TextTyped, "Zo");
  apply(WindowEvent::Kind::TextTyped, "ëx");
  apply(WindowEvent::Kind::TextErased);
  apply(WindowEvent::Kind::TextTyped, " ");
  EXPECT_EQ(shown.text, "Zoë ");
  apply(WindowEvent::Kind::TextSubmitted);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë "}));
  apply(WindowEvent::Kind::TextTyped, "late");
  EXPECT_EQ(field.text(), "Zoë ") << "typing after the edit goes nowhere";
}

}  // namespace
}  // namespace Vessik::Engine::Widgets
