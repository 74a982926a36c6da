#pragma once
// Reading the readable data sources: tab-separated tables with '#' comment lines and one
// header line naming the columns. Every error names the file and line.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace elm::packer {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TsvRow {
public:
    using Columns = std::map<std::string, std::size_t>;
    TsvRow(std::string where, std::shared_ptr<const Columns> columns, std::vector<std::string> cells)
        : where_(std::move(where)), columns_(columns), cells_(std::move(cells)) {}
    const std::string& where() const { return where_; }
    const std::string& Text(const std::string& column) const;
    int Int(const std::string& column, int lo, int hi) const;
    // "37.01" (degrees with up to two decimals) as hundredths of a degree.
    int Hundredths(const std::string& column) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string where_;
    std::shared_ptr<const Columns> columns_;
    std::vector<std::string> cells_;
};

class TsvTable {
public:
    static TsvTable Load(const std::filesystem::path& path, const std::vector<std::string>& required);
    const std::vector<TsvRow>& rows() const { return rows_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<TsvRow> rows_;
};

}  // namespace elm::packer
