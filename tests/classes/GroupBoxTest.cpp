// A frame and the controls inside it: they stand in the frame's own coordinates, from
// its lower-left corner, also when the frame changes its size after they were placed.
#include "FormFixture.h"
#include "TEdit.h"
#include "TGroupBox.h"

namespace {

TEST(GroupBoxTest, ControlsInsideStandFromTheFramesLowerLeftCorner) {
  TForm form(nullptr);
  form.SetClientWidth(373);
  form.SetClientHeight(292);
  auto* frame = new TGroupBox(&form);
  frame->SetParent(&form);
  frame->SetLeft(6);
  frame->SetBottom(45);
  frame->SetWidth(358);
  frame->SetHeight(100);
  auto* edit = new TEdit(&form);
  edit->SetParent(frame);
  edit->SetLeft(98);
  edit->SetBottom(205);
  edit->SetWidth(237);
  edit->SetHeight(22);
  frame->SetHeight(242);  // the frame grows after the field is in it

  EXPECT_EQ(frame->Widget()->geometry(), QRect(6, 292 - 45 - 242, 358, 242));
  // 15 pixels below the frame's top edge, 98 right of its left edge.
  EXPECT_EQ(edit->Widget()->geometry(), QRect(98, 15, 237, 22));
  EXPECT_EQ(edit->Widget()->mapTo(form.ClientWidget(), QPoint(0, 0)), QPoint(6 + 98, 5 + 15));
  EXPECT_EQ(frame->Widget()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
