/*
 * Drives a VST editor through the effect's dispatcher and through a table of callbacks fetched
 * with a vendor-specific request, then checks what reaches the host and the effect. A recording
 * host callback logs every request into the shared hostCalls list, which the fixture clears before
 * each test. TestEditor forwards each control change to setParameterAutomated, and RecordingEffect
 * keeps whatever arrives at setParameter. Most tests open the editor with effEditOpen, fetch the
 * access table, and then script mouse, wheel, key, idle and render calls through it. The table
 * exists only between open and close.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AEffGUIEditor.h"
#include "AudioEffectX.h"
#include "CFrame.h"
#include "CKnob.h"
#include "COptionMenu.h"
#include "GuiTestSupport.h"
#include "MenuOverlay.h"

namespace {

struct HostCall {
  VstInt32 opcode;
  VstInt32 index;
};
// Global because the host callback gets no pointer of its own to record into. SetUp clears it
// before each fixture test; the test without a fixture only appends to it.
std::vector<HostCall> hostCalls;

// Records every request; answers the idle request with an editor idle, as
// some hosts do.
VstIntPtr recordingHost(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr, void*,
                        float) {
  hostCalls.push_back({opcode, index});
  // Re-enters the effect from inside a host call, so IdleRedrawsOnceAndIgnoresANestedIdle sees an
  // idle nested in another idle.
  if (opcode == audioMasterIdle) effect->dispatcher(effect, effEditIdle, 0, 0, nullptr, 0.0f);
  // Only audioMasterVersion gets a non-zero answer, 2400; every other request is answered with 0.
  return opcode == audioMasterVersion ? 2400 : 0;
}

// An editor with one knob (tag 2) and a menu (tag 1000) of a four-parameter effect.
class TestEditor : public AEffGUIEditor, public CControlListener {
 public:
  explicit TestEditor(AudioEffect* effect) : AEffGUIEditor(effect) {
    // ERect order is top, left, bottom, right, so this is 160 wide and 100 high. That is the size
    // effEditGetRect reports even before any frame exists.
    rect = ERect{0, 0, 100, 160};
  }
  bool open(void* parent) override {
    frame = new CFrame(CRect(0, 0, 160, 100), nullptr, this);
    CBitmap* strip = guitest::stripBitmap(101, 32, 32);
    knob = new CAnimKnob(CRect(10, 10, 42, 42), this, 2, 101, 32, strip);
    // forget drops this function's reference once the knob has been given the strip.
    strip->forget();
    frame->addView(knob);
    menu = new COptionMenu(CRect(100, 10, 140, 26), this, 1000);
    menu->addEntry("First");
    menu->addEntry("Second");
    frame->addView(menu);
    return AEffGUIEditor::open(parent);
  }
  void close() override {
    // The frame goes with the base close (getFrame is null afterwards), so these pointers are
    // cleared rather than left pointing at destroyed views.
    knob = nullptr;
    menu = nullptr;
    AEffGUIEditor::close();
  }
  void valueChanged(CControl* control) override {
    // The control's tag is used as the parameter index: 2 for the knob and 1000 for the menu,
    // which lies beyond the four parameters.
    effect->setParameterAutomated(control->getTag(), control->getValue());
  }
  void idle() override {
    // Counts every entry, nested ones included; one effEditIdle is expected to leave it at 2.
    ++idles;
    // A host that answers the toolkit's idle request with another idle.
    doIdleStuff();
    AEffGUIEditor::idle();
  }

  CAnimKnob* knob = nullptr;
  COptionMenu* menu = nullptr;
  int idles = 0;
};

// Keeps what reaches setParameter.
class RecordingEffect : public AudioEffectX {
 public:
  using AudioEffectX::AudioEffectX;
  // Replaces the parameter store with a log, so a test sees each (index, value) pair, including
  // indices that no parameter has.
  void setParameter(VstInt32 index, float value) override { commands.emplace_back(index, value); }
  std::vector<std::pair<VstInt32, float>> commands;
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hostCalls.clear();
    // One program and four parameters, so the valid parameter indices are 0 to 3.
    effect = new RecordingEffect(recordingHost, 1, 4);
    editor = new TestEditor(effect);
    // As the suite's host does: the offscreen editor is not offered otherwise.
    EXPECT_EQ(effect->dispatcher(effVendorSpecific, kHvOffscreenEditorMagic, 0, nullptr, 0.0f), 1);
  }
  void TearDown() override { delete effect; }  // deletes the editor too

  // The table pointer comes back as the dispatcher's integer result; it is null whenever the
  // editor has no frame.
  HvEditorAccess* access() {
    return reinterpret_cast<HvEditorAccess*>(
        effect->dispatcher(effVendorSpecific, kHvEditorAccessMagic, 0, nullptr, 0.0f));
  }
  // Keeps the order of the recorded calls, not the order of wanted, and drops every other opcode,
  // so a test can compare an exact sequence.
  std::vector<VstInt32> opcodes(std::initializer_list<VstInt32> wanted) const {
    std::vector<VstInt32> found;
    for (const HostCall& call : hostCalls)
      for (VstInt32 opcode : wanted)
        if (call.opcode == opcode) found.push_back(call.opcode);
    return found;
  }

  RecordingEffect* effect = nullptr;
  TestEditor* editor = nullptr;
  // Its address is the parent passed with effEditOpen.
  int window = 0;
};

// An offscreen editor would give a host an empty window: hosts see no
// has-editor flag and their editor requests are refused, until the suite's
// own host asks for the editor privately.
TEST(OffscreenEditor, IsNotOfferedToHosts) {
  // Without the fixture the private request has not been sent yet, so this editor starts hidden
  // from the host.
  AudioEffectX effect(recordingHost, 1, 4);
  auto* editor = new TestEditor(&effect);
  EXPECT_EQ(effect.getEditor(), editor);
  EXPECT_EQ(effect.getAeffect()->flags & effFlagsHasEditor, 0);
  ERect* rect = nullptr;
  int window = 0;
  EXPECT_EQ(effect.dispatcher(effEditGetRect, 0, 0, &rect, 0.0f), 0);
  EXPECT_EQ(effect.dispatcher(effEditOpen, 0, 0, &window, 0.0f), 0);
  EXPECT_FALSE(editor->isOpen());
  // After this request the same two calls succeed and the editor opens.
  EXPECT_EQ(effect.dispatcher(effVendorSpecific, kHvOffscreenEditorMagic, 0, nullptr, 0.0f), 1);
  EXPECT_EQ(effect.dispatcher(effEditGetRect, 0, 0, &rect, 0.0f), 1);
  EXPECT_EQ(effect.dispatcher(effEditOpen, 0, 0, &window, 0.0f), 1);
  EXPECT_TRUE(editor->isOpen());
  // Closes the editor before the stack effect goes out of scope.
  effect.dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
}

TEST_F(EditorTest, RegistersWithTheEffectAndAnswersItsRectangleBeforeOpen) {
  EXPECT_EQ(effect->getEditor(), editor);
  ERect* rect = nullptr;
  // Answers 1 and the constructor's rectangle, though open has not run.
  EXPECT_EQ(effect->dispatcher(effEditGetRect, 0, 0, &rect, 0.0f), 1);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->right, 160);
  EXPECT_EQ(rect->bottom, 100);
}

TEST_F(EditorTest, AccessTableExistsOnlyWhileAFrameDoes) {
  EXPECT_EQ(access(), nullptr);
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  EXPECT_TRUE(editor->isOpen());
  HvEditorAccess* table = access();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->structSize, static_cast<int32_t>(sizeof(HvEditorAccess)));
  int32_t width = 0;
  int32_t height = 0;
  table->getSize(table->context, &width, &height);
  EXPECT_EQ(width, 160);
  EXPECT_EQ(height, 100);
  effect->dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(editor->getFrame(), nullptr);
  EXPECT_EQ(access(), nullptr);
  effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);  // no frame: nothing happens
}

TEST_F(EditorTest, ScriptedDragReachesTheHostAsAutomationBetweenBeginAndEnd) {
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  HvEditorAccess* table = access();
  ASSERT_NE(table, nullptr);
  hostCalls.clear();
  // Press at the knob's centre (10..42 gives 26), drag 20 pixels up, release. The test expects
  // begin, automate and end for tag 2, with the knob moved from 0 to 0.1.
  table->mouseDown(table->context, 26, 26, kHvLeftButton);
  table->mouseMove(table->context, 26, 6, kHvLeftButton);
  table->mouseUp(table->context, 26, 6, kHvLeftButton);
  std::vector<VstInt32> expected = {audioMasterBeginEdit, audioMasterAutomate, audioMasterEndEdit};
  EXPECT_EQ(opcodes({audioMasterBeginEdit, audioMasterAutomate, audioMasterEndEdit}), expected);
  for (const HostCall& call : hostCalls) EXPECT_EQ(call.index, 2);
  EXPECT_NEAR(editor->knob->getValue(), 0.1f, 1e-6f);
}

TEST_F(EditorTest, WheelDeltaCountsWholeNotchesAndKeysGoToTheKnob) {
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  HvEditorAccess* table = access();
  editor->knob->setValue(0.5f);
  // Two notches of 120 turn 0.5 into 0.55, 0.025 each. Then 119 does nothing, and one notch down
  // with kHvShift takes off a tenth of a step, 0.0025, giving 0.5475.
  table->wheel(table->context, 26, 26, 240, 0);
  EXPECT_NEAR(editor->knob->getValue(), 0.55f, 1e-6f);
  table->wheel(table->context, 26, 26, 119, 0);  // less than a notch
  table->wheel(table->context, 26, 26, -120, kHvShift);
  EXPECT_NEAR(editor->knob->getValue(), 0.5475f, 1e-6f);
  // key returns 1 when the knob handles the key. Down arrow takes a full step, 0.5475 to 0.5225,
  // and the host's effEditKeyDown with up arrow brings it back; 'x' is not handled and gives 0.
  EXPECT_EQ(table->key(table->context, 0, VKEY_DOWN, 0), 1);
  EXPECT_NEAR(editor->knob->getValue(), 0.5225f, 1e-6f);
  EXPECT_EQ(effect->dispatcher(effEditKeyDown, 0, VKEY_UP, nullptr, 0.0f), 1);
  EXPECT_NEAR(editor->knob->getValue(), 0.5475f, 1e-6f);
  EXPECT_EQ(table->key(table->context, 'x', 0, 0), 0);
}

TEST_F(EditorTest, MenuCommandsAreNoParametersAndReachOnlyTheEffect) {
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  HvEditorAccess* table = access();
  hostCalls.clear();
  table->mouseDown(table->context, 110, 18, kHvLeftButton);
  table->mouseUp(table->context, 110, 18, kHvLeftButton);
  hv::gui::MenuOverlay& overlay = editor->getFrame()->getMenuOverlay();
  ASSERT_TRUE(overlay.isOpen());  // scripted input always gets the overlay
  // Row 1 of menu 0 is the second entry; a press and release 5 pixels inside it chooses that
  // entry.
  CRect second = overlay.getItemRect(0, 1);
  table->mouseDown(table->context, second.left + 5, second.top + 5, kHvLeftButton);
  table->mouseUp(table->context, second.left + 5, second.top + 5, kHvLeftButton);
  // Choosing the entry calls setParameterAutomated with tag 1000 and value 1.0, yet no edit
  // bracket is expected at the host.
  EXPECT_EQ(opcodes({audioMasterBeginEdit, audioMasterEndEdit}).size(), 0u);
  // The effect runs the command; the host hears of parameters only.
  EXPECT_EQ(effect->commands, (std::vector<std::pair<VstInt32, float>>{{1000, 1.0f}}));
  EXPECT_EQ(opcodes({audioMasterAutomate}).size(), 0u);
}

TEST_F(EditorTest, IdleRedrawsOnceAndIgnoresANestedIdle) {
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  hostCalls.clear();
  effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
  // Only one audioMasterIdle, so the nested idle must not ask the host again.
  EXPECT_EQ(opcodes({audioMasterIdle}).size(), 1u);
  EXPECT_EQ(editor->idles, 2);  // the host's nested idle arrived and did nothing
  std::vector<uint32_t> pixels(160 * 100);
  HvEditorAccess* table = access();
  // The pitch is in bytes, 160 pixels of 4 each; render answers 1 when it filled the buffer.
  EXPECT_EQ(table->render(table->context, pixels.data(), 160, 100, 160 * 4), 1);
  EXPECT_EQ(pixels[26 * 160 + 26] & 0xFFFFFF, 0x006432u);  // knob at 0: frame 0
}

TEST_F(EditorTest, KnobModeIsLibraryWide) {
  // A mode set through one effect shows in an editor made afterwards for another effect, and a
  // later change through either editor shows in both.
  EXPECT_EQ(effect->dispatcher(effSetEditKnobMode, 0, kCircularMode, nullptr, 0.0f), 1);
  auto* other = new AudioEffectX(recordingHost, 1, 1);
  auto* otherEditor = new TestEditor(other);
  EXPECT_EQ(otherEditor->getKnobMode(), kCircularMode);
  editor->setKnobMode(kLinearMode);
  EXPECT_EQ(otherEditor->getKnobMode(), kLinearMode);
  delete other;
}

TEST_F(EditorTest, EditsOutsideTheParameterRangeStayInside) {
  // Only 3 lies inside the 0 to 3 range; 4, -1 and 1001 are expected to send nothing, so exactly
  // one begin and one end reach the host.
  editor->beginEdit(3);
  editor->endEdit(3);
  editor->beginEdit(4);
  editor->beginEdit(-1);
  editor->endEdit(1001);
  std::vector<VstInt32> expected = {audioMasterBeginEdit, audioMasterEndEdit};
  EXPECT_EQ(opcodes({audioMasterBeginEdit, audioMasterEndEdit}), expected);
}

TEST_F(EditorTest, ClosingMidDragEndsTheEdit) {
  effect->dispatcher(effEditOpen, 0, 0, &window, 0.0f);
  HvEditorAccess* table = access();
  // Pressing the knob opens an edit. The calls before the close are cleared, so only what the
  // close itself sends is compared.
  table->mouseDown(table->context, 26, 26, kHvLeftButton);
  hostCalls.clear();
  effect->dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
  std::vector<VstInt32> expected = {audioMasterEndEdit};
  EXPECT_EQ(opcodes({audioMasterBeginEdit, audioMasterEndEdit}), expected);
}

}  // namespace
