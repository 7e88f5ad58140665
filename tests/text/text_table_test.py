#!/usr/bin/python3
"""scripts/text-table on small PO files: a second language that reorders the
placeholders compiles; each fault a translator can make is refused with one line that
names it, and writes nothing."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "text-table")

HEADER = 'msgid ""\nmsgstr ""\n"Language: {lang}\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'


def entry(key, msgid, msgstr):
    return f'msgctxt "{key}"\nmsgid "{msgid}"\nmsgstr "{msgstr}"\n\n'


JA = HEADER.format(lang="ja") + entry("score.han_fu", "{han}翻{fu}符", "{han}翻{fu}符") + entry(
    "yaku.riichi", "立直", "立直")


class TextTable(unittest.TestCase):
    def run_script(self, files):
        with tempfile.TemporaryDirectory() as d:
            paths = []
            for name, body in files.items():
                path = os.path.join(d, name)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(body)
                paths.append(path)
            out = os.path.join(d, "table.cpp")
            r = subprocess.run([sys.executable, SCRIPT, "--out", out, *paths], capture_output=True, text=True)
            table = open(out, encoding="utf-8").read() if os.path.exists(out) else None
            return r, table

    def test_a_second_language_may_reorder_placeholders(self):
        en = HEADER.format(lang="en") + entry("score.han_fu", "{han}翻{fu}符", "{fu} fu {han} han") + entry(
            "yaku.riichi", "立直", "Riichi")
        r, table = self.run_script({"ja.po": JA, "en.po": en})
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn('{"score.han_fu", "{fu} fu {han} han"}', table)
        self.assertLess(table.index('"ja"'), table.index('"en"'))  # the source language first

    def test_faults_are_refused_with_one_line(self):
        cases = {
            "a key missing": (entry("yaku.riichi", "立直", "Riichi"), "has no text for score.han_fu"),
            "a key the source lacks": (entry("score.han_fu", "a", "{han} {fu}") + entry("yaku.riichi", "a", "b") +
                                       entry("yaku.extra", "a", "b"), "has yaku.extra"),
            "a placeholder renamed": (entry("score.han_fu", "a", "{han} {points}") + entry("yaku.riichi", "a", "b"),
                                      "placeholders"),
            "a stray brace": (entry("score.han_fu", "a", "{han} {fu} }") + entry("yaku.riichi", "a", "b"),
                              "brace"),
            "an empty text": (entry("score.han_fu", "a", "{han}{fu}") + entry("yaku.riichi", "立直", ""),
                              "yaku.riichi has no text"),
            "a key twice": (entry("score.han_fu", "a", "{han}{fu}") + entry("yaku.riichi", "a", "b") +
                            entry("yaku.riichi", "a", "c"), "given twice"),
            "no key": ('msgid "立直"\nmsgstr "Riichi"\n\n', "needs msgctxt"),
        }
        for name, (body, message) in cases.items():
            with self.subTest(name):
                r, table = self.run_script({"ja.po": JA, "en.po": HEADER.format(lang="en") + body})
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertEqual(r.stderr.count("\n"), 1, r.stderr)
                self.assertIsNone(table)

    def test_the_source_language_is_required(self):
        r, _ = self.run_script({"en.po": HEADER.format(lang="en") + entry("yaku.riichi", "立直", "Riichi")})
        self.assertEqual(r.returncode, 1)
        self.assertIn("source language ja", r.stderr)


if __name__ == "__main__":
    unittest.main()
