/*
 * Checks how SDL events turn into presenter events: the left mouse button becomes a touch, keys
 * become names, and typed text becomes text events. The helpers build SDL events by hand, so no
 * window or SDL start-up is needed. Translate appends zero or more events to the given vector, and
 * the translator keeps the window height and the held touch between calls. The order of the calls
 * in a test therefore matters, and the size of the vector shows which inputs were swallowed.
 */
#include "platform/presenter/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Vantor::platform {
namespace {

// SDL_Event is a union, so only the member that belongs to the type may be filled: motion and
// button events lay out their fields differently. Positions are SDL's, with y counted down from
// the top.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// For a size change the two data fields carry the new width and height; a loss of focus leaves
// them at 0.
SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.data1 = w;
  event.window.data2 = h;
  return event;
}

// A repeat other than 0 marks a key press that SDL generates while the key is held down.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.repeat = repeat;
  return event;
}

TEST(SdlEventTranslatorTest, MouseIsFingerZeroWithYUp) {
  // The argument is the window height that y is flipped against: a press at y = 90 comes out as
  // 100 - 90 = 10.
  SdlEventTranslator translator(100);
  std::vector<PresenterEvent> out;
  translator.Translate(Mouse(SDL_MOUSEMOTION, 5, 5), out);  // hovering is no touch
  translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 90, SDL_BUTTON_RIGHT), out);
  translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 90), out);
  translator.Translate(Mouse(SDL_MOUSEMOTION, 20, 80), out);
  // Resizing during a held touch does not end it. From here on y is flipped against 200, so 150
  // becomes 50 and 151 becomes 49.
  translator.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200), out);
  translator.Translate(Mouse(SDL_MOUSEMOTION, 30, 150), out);
  translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 31, 151), out);
  translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 31, 151), out);  // no second end

  // Eight inputs give five events: the hover, the right button and the second release leave
  // nothing behind.
  ASSERT_EQ(out.size(), 5u);
  struct Expected {
    PointerPhase phase;
    float x, y;
  };
  const Expected touches[] = {{PointerPhase::Began, 10, 10}, {PointerPhase::Moved, 20, 20}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(out[i].type, PresenterEventType::Touch);
    EXPECT_EQ(out[i].fingerId, 0);
    EXPECT_EQ(out[i].phase, touches[i].phase);
    EXPECT_EQ(out[i].x, touches[i].x);
    EXPECT_EQ(out[i].y, touches[i].y);
  }
  EXPECT_EQ(out[2].type, PresenterEventType::Resize);
  EXPECT_EQ(out[2].width, 300);
  EXPECT_EQ(out[2].height, 200);
  EXPECT_EQ(out[3].y, 50.0f);  // flipped against the new height
  EXPECT_EQ(out[4].phase, PointerPhase::Ended);
  EXPECT_EQ(out[4].y, 49.0f);
  EXPECT_FALSE(translator.touching());
}

TEST(SdlEventTranslatorTest, LosingFocusEndsAHeldTouch) {
  SdlEventTranslator translator(100);
  std::vector<PresenterEvent> out;
  translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 40), out);
  // No position comes with this event, so the touch ends where it was last seen, at x = 10 and y =
  // 100 - 40 = 60. The release that follows finds no touch to end and adds nothing.
  translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), out);
  translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 12, 40), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].phase, PointerPhase::Ended);
  EXPECT_EQ(out[1].x, 10.0f);
  EXPECT_EQ(out[1].y, 60.0f);
}

TEST(SdlEventTranslatorTest, KeysByNameWithoutRepeatsAndQuit) {
  SdlEventTranslator translator(100);
  std::vector<PresenterEvent> out;
  translator.Translate(Key(SDL_KEYDOWN, SDLK_SPACE), out);
  translator.Translate(Key(SDL_KEYDOWN, SDLK_SPACE, 1), out);
  translator.Translate(Key(SDL_KEYUP, SDLK_SPACE), out);
  translator.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE), out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  translator.Translate(quit, out);
  // Five inputs give four events, because the repeated Space is dropped. Out[1] is therefore
  // already the release.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].type, PresenterEventType::KeyDown);
  EXPECT_EQ(out[0].key, "Space");
  EXPECT_EQ(out[1].type, PresenterEventType::KeyUp);
  EXPECT_EQ(out[2].key, "Escape");
  EXPECT_EQ(out[3].type, PresenterEventType::Quit);
}

// Typed text arrives as its own event; the editing keys keep the names the input's typing looks for.
TEST(SdlEventTranslatorTest, TypedTextAndTheEditingKeys) {
  SdlEventTranslator translator(100);
  std::vector<PresenterEvent> out;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Copies at most the size of SDL's fixed text array, ending included. The two bytes after the
  // "a" are one UTF-8 character and must arrive unsplit.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "a\xC3\xA9");
  translator.Translate(text, out);
  text.text.text[0] = '\0';
  translator.Translate(text, out);  // nothing typed: no event
  translator.Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE), out);
  translator.Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), out);  // held: deletes on, as typing
  translator.Translate(Key(SDL_KEYDOWN, SDLK_RETURN), out);
  translator.Translate(Key(SDL_KEYDOWN, SDLK_RETURN, 1), out);  // a held Return is done once
  translator.Translate(Key(SDL_KEYDOWN, SDLK_KP_ENTER), out);
  // Seven inputs give five events: the empty text and the repeated Return are dropped.
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].type, PresenterEventType::Text);
  EXPECT_EQ(out[0].text, "a\xC3\xA9");
  EXPECT_EQ(out[1].key, "Backspace");
  // The first Backspace is a key press, but its repeat becomes a text event holding "\b". Code
  // that handles typed text thus has to treat that character as a deletion.
  EXPECT_EQ(out[2].type, PresenterEventType::Text);
  EXPECT_EQ(out[2].text, "\b");
  EXPECT_EQ(out[3].key, "Return");
  EXPECT_EQ(out[4].key, "Keypad Enter");
}

}  // namespace
}  // namespace Vantor::platform
