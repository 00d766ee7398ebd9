// Text column: each row holds the text as typed.
#pragma once

#include "tables/column.h"

namespace keldor::gui {

// Defined by its default text and preferred width, plus the text held for each row.
class TStringColumn : public TColumn {
 public:
  using TColumn::TColumn;
  static std::unique_ptr<TColumn> CreateFromStream(TGridTable& table, TValueReader& reader);

  const std::string& DefaultText() const { return default_text_; }
  void SetDefaultText(std::string text) { default_text_ = std::move(text); }
  double WidthInches() const { return width_inches_; }
  void SetWidthInches(double inches) { width_inches_ = inches; }

  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  std::string AsText(int row) const override;
  void SetText(int row, const std::string& text) override;
  int PreferredWidth(const TTextWidth& text_width, int pixels_per_inch) const override;
  void WriteDefinition(TValueWriter& writer) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;

 private:
  // Copied into each inserted row.
  std::string default_text_;
  // With the default of 0, the caption width alone sets the preferred width.
  double width_inches_ = 0;
  // One entry per row, kept in step by InsertRows and DeleteRow.
  std::vector<std::string> values_;
};

}  // namespace keldor::gui
