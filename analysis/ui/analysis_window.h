// The name analysis window (姓名分析): a surname, a given name and the birth data
// in, the birth header and the name report out, saved or printed from there.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "base/datetime.h"
#include "base/gbk.h"
#include "widgets/workbench_texts.h"

class QComboBox;
class QPushButton;
class QShowEvent;
class QTextEdit;
class QWidget;

namespace mirevo {

class ByteLimitedEdit;

// Opens the analysis window modally with these inputs; returns when it closes.
void OpenNameAnalysis(QWidget* parent, const AnalysisHandOver& inputs);

class TFrmmain : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmmain(QWidget* parent = nullptr);

  // Fills the inputs from the workbench's hand-over.
  void SetInputs(const AnalysisHandOver& inputs);

  // Tests fix the clock that the age is counted from.
  static void SetClockHook(std::function<CivilDate()> today);
  // Where 加入候选 puts the analysed name; it answers whether the name was new.
  // Without a hook the button is hidden.
  using ShortlistHook = std::function<bool(const Gbk& surname, const Gbk& given)>;
  static void SetShortlistHook(ShortlistHook hook);

  ByteLimitedEdit* NameA = nullptr;  // surname, at most 4 bytes
  ByteLimitedEdit* NameB = nullptr;  // given name, at most 4 bytes
  QComboBox* Sex = nullptr;
  QComboBox* ComDate = nullptr;  // 公历, 农历
  QComboBox* SYear = nullptr;
  QComboBox* SMonth = nullptr;
  QComboBox* Sday = nullptr;
  QComboBox* Shour = nullptr;
  QComboBox* RzComboBox8 = nullptr;        // minute
  QPushButton* RzButton1 = nullptr;        // 姓名分析
  QPushButton* RzBitBtnprint = nullptr;    // 打印
  QPushButton* BitBtnsave = nullptr;       // 保存
  QPushButton* RzBitBtn4 = nullptr;        // 退出
  QPushButton* BitBtnShortlist = nullptr;  // 加入候选
  QTextEdit* RzMemo1 = nullptr;            // the birth header and the report

  void RzButton1Click();        // the analysis
  void dxBarButton2Click();     // save
  void RzBitBtnprintClick();    // print
  void dxBarButton5Click();     // exit
  void BitBtnShortlistClick();  // the analysed name onto the shortlist

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void FormShow();

  bool shown_ = false;
  // The names of the last analysis, which the save proposes as the file name.
  Gbk surname_;
  Gbk given_;
};

}  // namespace mirevo
