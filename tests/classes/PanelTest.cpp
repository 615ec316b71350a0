// Panels: the bevels they draw, the controls they hold, the bevels they refuse.
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <ostream>

#include "CaseName.h"
#include "FormFixture.h"
#include "Published.h"
#include "QtBridge.h"
#include "TLabel.h"
#include "TPanel.h"

namespace {

// Colours as #rrggbb, so that a failure reads.
std::string Hex(const QColor& color) {
  // QColor::name() leaves out alpha, so two colours that differ only in alpha compare as equal.
  return color.name().toStdString();
}

constexpr int kWidth = 40, kHeight = 30;
constexpr TColor kPanelColor = TColor::FromRgb(0x336699);

enum class Paint { Background, Shadow, Highlight };

// Background leaves the switch by its break and takes the return at the end, as a value without a
// case of its own would.
QColor ColorOf(Paint paint) {
  switch (paint) {
    case Paint::Shadow:
      return ResolveColor(TColor::FromSystem(TColor::SystemColor::BtnShadow));
    case Paint::Highlight:
      return ResolveColor(TColor::FromSystem(TColor::SystemColor::BtnHighlight));
    case Paint::Background:
      break;
  }
  return ResolveColor(kPanelColor);
}

// What the edges of each one-pixel ring show, the outermost ring first.
struct Ring {
  Paint TopLeft, BottomRight;
};
// Outer and Inner are the numbers given to the panel's setters. Rings holds what must then show:
// Rings[0] is the outermost pixel line, Rings[1] the next one in.
struct BevelCase {
  const char* what;
  int Outer, Inner;
  Ring Rings[2];
};
// The case's name in the test listing, in place of its bytes.
void PrintTo(const BevelCase& bevel, std::ostream* os) {
  *os << bevel.what;
}

constexpr Ring kPlain = {Paint::Background, Paint::Background};
constexpr Ring kLowered = {Paint::Shadow, Paint::Highlight};
constexpr Ring kRaised = {Paint::Highlight, Paint::Shadow};

// In LoweredAroundRaised, ring 0 has shadow at the top and left and highlight at the bottom and
// right, and ring 1 has them the other way round.
const BevelCase kBevelCases[] = {
    {"None", TPanel::bvNone, TPanel::bvNone, {kPlain, kPlain}},
    {"OuterLowered", TPanel::bvLowered, TPanel::bvNone, {kLowered, kPlain}},
    {"OuterRaised", TPanel::bvRaised, TPanel::bvNone, {kRaised, kPlain}},
    // Without an outer bevel the inner one lies on the edge.
    {"InnerOnly", TPanel::bvNone, TPanel::bvLowered, {kLowered, kPlain}},
    {"LoweredAroundRaised", TPanel::bvLowered, TPanel::bvRaised, {kLowered, kRaised}},
};

class PanelTest : public FormFixture {
 protected:
  void SetUp() override {
    panel_ = Place<TPanel>(10, 20, kWidth, kHeight);
    panel_->SetColor(kPanelColor);
  }
  QImage Painted() const { return panel_->Widget()->grab().toImage(); }

  TPanel* panel_ = nullptr;
};

class PanelBevelTest : public PanelTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(PanelBevelTest, EachRingShowsItsEdgeColours) {
  const BevelCase& bevel = GetParam();
  panel_->SetBevelOuter(bevel.Outer);
  panel_->SetBevelInner(bevel.Inner);
  ASSERT_TRUE(ShowForm());
  const QImage image = Painted();
  // The pixels below are addressed in the control's own coordinates, which fit only an image of
  // exactly this size. On a scaled screen grab() gives a larger one.
  ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
  // Each edge is read at its middle, away from the corners where the two colours of a ring meet.
  const int midX = kWidth / 2, midY = kHeight / 2;
  // On the 40 x 30 panel, ring 1 is read at (20, 1) for the top, (1, 15) for the left, (20, 28)
  // for the bottom and (38, 15) for the right.
  for (int r = 0; r < 2; ++r) {
    const QColor topLeft = ColorOf(bevel.Rings[r].TopLeft);
    const QColor bottomRight = ColorOf(bevel.Rings[r].BottomRight);
    EXPECT_EQ(Hex(image.pixelColor(midX, r)), Hex(topLeft)) << "top edge, ring " << r;
    EXPECT_EQ(Hex(image.pixelColor(r, midY)), Hex(topLeft)) << "left edge, ring " << r;
    EXPECT_EQ(Hex(image.pixelColor(midX, kHeight - 1 - r)), Hex(bottomRight))
        << "bottom edge, ring " << r;
    EXPECT_EQ(Hex(image.pixelColor(kWidth - 1 - r, midY)), Hex(bottomRight))
        << "right edge, ring " << r;
  }
  // The first pixel inside both rings: a bevel drawn wider than two lines would show here.
  EXPECT_EQ(Hex(image.pixelColor(2, 2)), Hex(ColorOf(Paint::Background)));
  EXPECT_EQ(Hex(image.pixelColor(midX, midY)), Hex(ColorOf(Paint::Background)));
}

INSTANTIATE_TEST_SUITE_P(Bevels, PanelBevelTest, ::testing::ValuesIn(kBevelCases),
                         CaseName<BevelCase>);

TEST_F(PanelTest, TheBevelColoursDifferFromTheBackground) {
  // Otherwise the bevel cases above would pass without any bevel drawn.
  EXPECT_NE(ColorOf(Paint::Shadow), ColorOf(Paint::Highlight));
  EXPECT_NE(ColorOf(Paint::Shadow), ColorOf(Paint::Background));
  EXPECT_NE(ColorOf(Paint::Highlight), ColorOf(Paint::Background));
}

TEST_F(PanelTest, ControlsInsideStandFromThePanelsLowerLeftCorner) {
  auto* label = new TLabel(form_.get());
  label->SetParent(panel_);
  label->SetLeft(5);
  label->SetBottom(3);
  label->SetWidth(20);
  label->SetHeight(10);
  EXPECT_EQ(label->Widget()->parentWidget(), panel_->Widget());
  // Qt counts y from the top, so a bottom of 3 and a height of 10 in a panel 30 high give y = 30 -
  // 3 - 10 = 17.
  EXPECT_EQ(label->Widget()->geometry(), QRect(5, kHeight - 3 - 10, 20, 10));
  // A panel that grows keeps them at their distance from its lower edge.
  panel_->SetHeight(kHeight + 12);
  // The panel is now 42 high, so y moves to 42 - 3 - 10 = 29 without a new call on the label.
  EXPECT_EQ(label->Widget()->geometry(), QRect(5, kHeight + 12 - 3 - 10, 20, 10));
}

TEST_F(PanelTest, ABevelOfAnotherNumberIsRefused) {
  for (int bevel : {-1, 3}) {
    EXPECT_THROW(panel_->SetBevelOuter(bevel), EFormLoadError) << bevel;
    EXPECT_THROW(panel_->SetBevelInner(bevel), EFormLoadError) << bevel;
  }
  // A refused number must leave the bevel as it was, which here is still the one of a new panel.
  EXPECT_EQ(panel_->BevelOuter(), TPanel::bvNone);
  EXPECT_EQ(panel_->BevelInner(), TPanel::bvNone);
}

}  // namespace
