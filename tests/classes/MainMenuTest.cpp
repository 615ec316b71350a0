// The menu bar in its window: the font its description gives it, mapped as the
// controls' fonts are.
#include <QFontDatabase>
#include <QMenuBar>

#include "FormFixture.h"
#include "TLabel.h"
#include "TMainMenu.h"

namespace {

class MainMenuTest : public FormFixture {
 protected:
  void SetUp() override {
    menu_ = new TMainMenu(form_.get());
    auto* item = new TMenuItem(form_.get());
    item->SetCaption("About");
    item->SetParentComponent(menu_);
    form_->SetMenu(menu_);
  }
  TMainMenu* menu_ = nullptr;
};

// "WarpSans" 9 point: the system's sans-serif face, 9 point, not bold, as a label takes it.
TEST_F(MainMenuTest, TheBarTakesTheWarpSansStandInAsTheControlsDo) {
  menu_->SetFontName("WarpSans");
  menu_->SetFontSize(9);
  auto* label = Place<TLabel>(8, 8, 94, 20);
  label->SetFontName("WarpSans");
  label->SetFontSize(9);
  ASSERT_TRUE(ShowForm());
  const QFont bar = menu_->Bar()->font();
  EXPECT_EQ(bar.pointSize(), 9);
  EXPECT_EQ(bar.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  EXPECT_FALSE(bar.bold());
  EXPECT_EQ(bar.toString().toStdString(), label->Widget()->font().toString().toStdString());
}

}  // namespace
