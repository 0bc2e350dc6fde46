# Run as a script: writes OUTPUT, which defines Plovik::Backend::EmbeddedFiles() over the text
# files FILES, each under its path below ROOT.

set(entries "")
foreach(path IN LISTS FILES)
  file(READ ${path} text)
  file(RELATIVE_PATH name ${ROOT} ${path})
  string(APPEND entries "      {\"${name}\", R\"embedded(${text})embedded\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"backend/data/embedded_files.h\"

using namespace std::string_view_literals;

std::span<const Plovik::Backend::EmbeddedFile> Plovik::Backend::EmbeddedFiles() {
  static constexpr EmbeddedFile kFiles[] = {
${entries}  };
  return kFiles;
}
")
