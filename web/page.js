// The page around the program: it shows what the program writes, gives it the lines typed in the
// text field and the keys pressed at the menu, and typesets the numbers the program hands it.
// Every text, rule and number of the answers comes from the program; this script only shows
// them, and adds what a page can: its own keys, examples, copying, a link to a number.
"use strict";

const transcript = document.getElementById("transcript");
const keypad = document.getElementById("keypad");
const busy = document.getElementById("busy");
const menu = document.getElementById("menu");
const sharing = document.getElementById("sharing");
const ended = document.getElementById("ended");
const announcer = document.getElementById("announce");
const dialogueEnd = document.getElementById("dialogue-end");

// A line longer than this is laid out in parts of this many characters, each skipped by the
// browser while it is out of sight: shaping one unbroken run of millions of digits takes
// seconds, and from a few million on the line no longer wraps.
const kPartLength = 16384;
// A typed line at least this long takes the program a while: the page shows that it is working
// before it hands the line on.
const kLongLine = 20000;
// The smallest size, in pixels, that a typeset formula is set at to fit the transcript: still
// read with ease on a phone.
const kLeastTypesetSize = 12;
// The dialogue's options: the fraction in lowest terms and the explanation, as the book asks for
// them. A page given other options ahead of this script (the tests of the plain dialogue) runs
// with those.
const kDialogueArguments = Array.isArray(window.frazioneArguments) ? window.frazioneArguments : ["-r", "-s"];

// The browser paints what has changed, then the promise resolves; a hidden tab that paints
// nothing waits no longer than a moment.
function afterPaint() {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, 250);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(timer);
      resolve();
    }, 0));
  });
}

const coarsePointer = window.matchMedia("(any-pointer: coarse)");

// About the height of a part that the browser has not laid out yet: its characters in rows of
// the transcript's width, so that the page's height and the scroll bar are about right. It is
// measured when the first long text is set in parts, not as the page opens: measuring lays the
// page out, which would then be done twice before the prompt shows.
let partHeightMeasured = false;
function estimatePartHeight() {
  partHeightMeasured = true;
  const style = getComputedStyle(transcript);
  const probe = document.createElement("span");
  probe.textContent = "0".repeat(64);
  probe.style.whiteSpace = "pre";
  transcript.append(probe);
  const character = probe.getBoundingClientRect().width / 64;
  probe.remove();
  const width = transcript.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const rows = Math.ceil(kPartLength / Math.max(1, Math.floor(width / character)));
  transcript.style.setProperty("--part-height", `${rows * parseFloat(style.lineHeight)}px`);
}
window.addEventListener("resize", () => {
  if (partHeightMeasured) estimatePartHeight();
});

// The page's own texts, which the program gives it as it starts, by name.
const pageTexts = {};

// A text with slots {0}, {1}, ... as nodes: each slot the code of the element's example of that
// number.
function textNodes(text, examples) {
  return text.split(/\{(\d)\}/).map((piece, index) => {
    if (index % 2 === 0) return document.createTextNode(piece);
    const code = document.createElement("code");
    code.textContent = examples[Number(piece)] ?? "";
    return code;
  });
}

const page = {
  decoder: new TextDecoder(),
  line: null,        // the line being written: its element, its text in `text`
  home: transcript, // the box the dialogue's lines are in
  lines: transcript, // where new lines go: the home, or an answer's folded explanation
  repeatedNext: false, // whether the next line begins a text that every cycle repeats
  history: [],       // what the program says Up and Down walk through, oldest first
  queue: [],         // lines still to answer, from a paste of several lines or a link
  prefill: "",       // an example to put in the next field
  field: null,       // the field while the program waits for a line
  submit: null,      // hands the program the field's line
  waiting: null,     // how to hand the program its key, while it waits for one
  menuSince: Infinity, // when the menu came on screen: keys pressed before then are not for it
  echo: null,        // the line typed last, behind its prompt
  answerStart: null, // the first line of the answer being written
  answerNumber: "",  // the number that answer is for
  answerSpoken: "",  // what the program says a screen reader is told of that answer
  lastAnswer: null,  // the number and lines of the answer at the menu, for copying
  unfitted: [],      // the answer's typeset formulas, not yet fitted to the transcript's width

  newLine() {
    this.line = document.createElement("div");
    this.line.className = "line";
    this.line.text = "";
    if (this.repeatedNext) {
      this.repeatedNext = false;
      const block = document.createElement("div");
      block.className = "repeated";
      this.lines.appendChild(block);
      this.lines = block;
    }
    this.lines.appendChild(this.line);
  },

  // The instructions and the menu, which the program writes in every cycle, from the next line
  // on: shown the first time, and after that kept in the transcript, for copying and for screen
  // readers, but out of sight, since a phone has no Space key to read of each time.
  beginRepeated() {
    this.renderLine();
    this.repeatedNext = true;
  },

  // The line begun last, empty, is the dialogue's again: the prompt's, or the next cycle's.
  endRepeated() {
    this.renderLine();
    this.repeatedNext = false;
    const block = this.lines;
    if (!block.classList.contains("repeated")) return;
    block.after(this.line);
    this.lines = this.home;
    const seen = [...this.home.querySelectorAll(".repeated")].some(
      (earlier) => earlier !== block && earlier.textContent === block.textContent);
    if (seen) block.classList.add("visually-hidden");
  },

  // The program's output, as bytes; a character cut between two writes is held back.
  write(bytes) {
    this.show(this.decoder.decode(bytes, {stream: true}));
  },

  show(text) {
    const lines = text.split("\n");
    lines.forEach((piece, i) => {
      if (i > 0) {
        this.renderLine();
        this.newLine();
      }
      this.line.text += piece;
    });
  },

  // A line's text into its element: as it is, in parts when it is long, or folded as the program
  // says.
  renderLine(line = this.line) {
    if (line.fold) {
      if (!line.classList.contains("folded")) foldLine(line);
      return;
    }
    const text = line.text;
    if (text.length <= kPartLength) {
      if (line.textContent !== text) line.replaceChildren(...words(text));
      return;
    }
    line.replaceChildren(textParts(text));
  },

  // The program folds a line of many digits: the line being written, or the line typed.
  foldLine(record, typed) {
    const line = typed ? this.echo : this.line;
    line.fold = record;
    if (typed) this.renderLine(line);
  },

  // A chain of formulas from the program, set as mathematics: where the program says, in the
  // place of the answer's line that says it in text, behind that line's words, the line staying
  // in the transcript for copying and for a screen reader; otherwise below the line just written.
  showFormulas({inLine, linesBack, label, chain}) {
    this.renderLine();
    const box = typeset(chain);
    const result = document.createElement("div");
    result.className = "result";
    // The line says it all in text: a screen reader reads that.
    result.setAttribute("aria-hidden", "true");
    let place = this.line;
    if (inLine) {
      for (let back = 0; back < linesBack && place.previousElementSibling; ++back) {
        place = place.previousElementSibling;
      }
      place.classList.add("said");
      const caption = document.createElement("div");
      caption.className = "label";
      caption.textContent = label;
      result.append(caption);
    }
    result.append(box);
    place.after(result);
    // Fitted once the answer is whole: measuring lays the page out, and the answer's lines that
    // come after the formulas would have it laid out once more.
    this.unfitted.push({box, chain});
  },

  // The formulas set since the last answer fitted to the transcript's width.
  fitFormulas() {
    for (const {box, chain} of this.unfitted.splice(0)) fitChain(box, chain);
  },

  // The program's explanation of an answer, folded under a heading that opens it. Its text is the
  // program's, in lines as any other; the line begun, empty, is its first.
  beginExplanation(headingText) {
    this.renderLine();
    const fold = document.createElement("details");
    fold.className = "explanation";
    const heading = document.createElement("summary");
    heading.textContent = headingText;
    this.line.replaceWith(fold);
    fold.append(heading, this.line);
    this.lines = fold;
  },

  // The explanation's last line stays in the fold; the lines behind it come after the fold.
  endExplanation() {
    this.renderLine();
    this.lines = this.home;
  },

  readLine(prompt) {
    this.show(prompt);
    this.renderLine();
    if (this.queue.length > 0) return Promise.resolve(this.answer(this.queue.shift()));
    const field = document.createElement("input");
    field.type = "text";
    field.id = "number";
    field.autocomplete = "off";
    field.spellcheck = false;
    field.enterKeyHint = "go";
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("aria-label", pageTexts.field);
    field.setAttribute("aria-describedby", "help");
    // On a touch screen the page's keys are the keyboard: every character of a number is on
    // them, which a phone's decimal keypad does not have. A key of theirs brings the phone's own.
    field.inputMode = coarsePointer.matches && !this.textKeyboard ? "none" : "text";
    field.value = this.prefill;
    this.prefill = "";
    this.line.appendChild(field);
    this.field = field;
    keypad.hidden = false;
    field.focus({preventScroll: true});
    // The first prompt leaves the page at its top, the field in sight below the heading and the
    // examples; after an answer the page's keys come into sight below the field.
    (coarsePointer.matches && this.echo ? keypad : field).scrollIntoView({block: "nearest"});
    let recalled = this.history.length;
    let draft = "";
    return new Promise((resolve) => {
      this.submit = async (typed) => {
        this.submit = null;
        this.field = null;
        keypad.hidden = true;
        field.remove();
        if (typed.length >= kLongLine) {
          busy.hidden = false;
          transcript.setAttribute("aria-busy", "true");
          await afterPaint();
        }
        resolve(this.answer(typed));
      };
      field.addEventListener("keydown", (event) => {
        // Keys that an input method is composing with are its own.
        if (event.isComposing) return;
        if (event.key === "Enter") {
          // The program goes on at once and waits for the menu key: this Enter is not that key.
          event.preventDefault();
          event.stopPropagation();
          if (this.submit) this.submit(field.value);
        } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
          event.preventDefault();
          if (recalled === this.history.length) draft = field.value;
          const step = event.key === "ArrowUp" ? -1 : 1;
          recalled = Math.min(Math.max(recalled + step, 0), this.history.length);
          field.value = recalled === this.history.length ? draft : this.history[recalled];
        }
      });
      // A list pasted from a sheet is a list of numbers: each line is answered in turn. A paste
      // without a line end is typed in where the cursor is.
      field.addEventListener("paste", (event) => {
        const pasted = event.clipboardData.getData("text/plain");
        event.preventDefault();
        if (!/[\r\n]/.test(pasted)) {
          field.setRangeText(pasted, field.selectionStart, field.selectionEnd, "end");
          return;
        }
        const start = field.selectionStart;
        const text = field.value.slice(0, start) + pasted + field.value.slice(field.selectionEnd);
        const lines = text.split(/\r\n|\r|\n/).filter((line) => line.trim() !== "");
        if (lines.length === 0) return;
        this.queue.push(...lines.slice(1));
        if (this.submit) this.submit(lines[0]);
      });
    });
  },

  // The typed line, echoed as a terminal echoes it, and the answer that follows it begun.
  answer(typed) {
    this.echo = this.line;
    this.show(typed + "\n");
    this.answerStart = this.line;
    this.answerNumber = typed;
    this.answerSpoken = "";
    return typed;
  },

  readKey() {
    this.renderLine();
    this.fitFormulas();
    busy.hidden = true;
    transcript.removeAttribute("aria-busy");
    const lines = this.markAnswer();
    // The next of a list of numbers is asked for as Space asks for it.
    if (this.queue.length > 0) return Promise.resolve(32);
    menu.hidden = false;
    sharing.hidden = false;
    reveal(this.echo ?? (lines.length > 0 ? lines[0] : this.line));
    announce(this.answerSpoken);
    // Enter and Space act on the choice in focus, as on any button: a second Enter asks for
    // another number rather than ending.
    document.getElementById("another").focus({preventScroll: true});
    // Keys typed while the program worked, or while a long answer is laid out and painted,
    // waited in the browser and come now, with the time they were typed: they are not for this
    // menu, which was not on the screen. It is from the frame after the one that paints it.
    requestAnimationFrame(() => setTimeout(() => {
      if (!this.waiting) return;
      this.menuSince = performance.now();
      menu.classList.add("ready");
    }, 0));
    return new Promise((resolve) => {
      this.waiting = (code) => {
        this.waiting = null;
        this.menuSince = Infinity;
        menu.hidden = true;
        sharing.hidden = true;
        document.documentElement.style.scrollPaddingBottom = "";
        menu.classList.remove("ready");
        resolve(code);
      };
    });
  },

  // The answer's lines, from the first behind the echo to the last ahead of the menu's two,
  // which get a class of their own; blank lines at either end left out.
  markAnswer() {
    const lines = [];
    let menu = null;
    for (let node = this.answerStart; node && node !== this.line; node = node.nextElementSibling) {
      if (node.classList.contains("line")) lines.push(node);
      if (node.classList.contains("explanation")) lines.push(...node.querySelectorAll(".line"));
      if (node.classList.contains("repeated")) {
        menu = node;
        break;
      }
    }
    if (menu) {
      for (const line of menu.querySelectorAll(".line")) line.classList.add("menu-text");
      while (lines.length > 0 && lines[lines.length - 1].text === "") lines.pop().classList.add("menu-text");
    }
    let menuLines = menu ? 2 : 0;
    while (lines.length > 0 && (menuLines < 2 || lines[lines.length - 1].text === "")) {
      const line = lines.pop();
      if (line.text !== "") ++menuLines;
      line.classList.add("menu-text");
    }
    while (lines.length > 0 && lines[0].text === "") lines.shift();
    this.lastAnswer = {number: this.answerNumber, lines};
    return lines;
  },

  // What a screen reader is told of the answer, once its menu is shown.
  summarize(text) { this.answerSpoken = text; },

  // The page's language and its own texts: each element that names a text in data-text shows
  // it, each key that names one in data-key-text shows and types it, each element that names
  // one in data-label is labelled with it, and the examples in a text are the texts its
  // data-examples names.
  setTexts({tag, code, languages, texts}) {
    this.language = tag;
    document.documentElement.lang = code;
    for (const {name, text} of texts) pageTexts[name] = text;
    document.title = pageTexts.title;
    // One pass over the elements that take a text, rather than three searches of the page for
    // each of the program's texts.
    const given = new Map(texts.map(({name, text}) => [name, text]));
    for (const element of document.querySelectorAll("[data-text], [data-key-text], [data-label]")) {
      const {text: textName, keyText, label} = element.dataset;
      if (given.has(textName)) {
        const examples = (element.dataset.examples ?? "").split(" ").map((example) => pageTexts[example]);
        element.replaceChildren(...textNodes(given.get(textName), examples));
      }
      if (given.has(keyText)) {
        element.textContent = given.get(keyText);
        element.dataset.key = given.get(keyText);
      }
      if (given.has(label)) element.setAttribute("aria-label", given.get(label));
    }
    const choice = document.getElementById("language");
    choice.replaceChildren(...languages.map((language) => {
      const option = document.createElement("option");
      option.value = language.code;
      option.lang = language.code;
      option.textContent = language.name;
      return option;
    }));
    choice.value = code;
  },

  // The languages the program chooses from: the link's, then the browser's.
  languages() {
    const linked = new URLSearchParams(location.search).get("lingua");
    return [...(linked ? [linked] : []), ...navigator.languages];
  },

  clearHistory() { this.history = []; },
  addHistory(line) { this.history.push(line); },

  end() {
    this.renderLine();
    this.fitFormulas();
    keypad.hidden = true;
    busy.hidden = true;
    ended.hidden = false;
    document.getElementById("restart").focus({preventScroll: true});
    ended.scrollIntoView({block: "nearest"});
  },

  // A number from outside the field (a link, an example at the menu) answered or put in place.
  take(number, answerAtOnce) {
    if (answerAtOnce) {
      this.takeLines([number]);
      return;
    }
    if (this.field) {
      this.field.value = number;
      this.field.focus();
      return;
    }
    this.prefill = number;
    this.goOn();
  },

  // Lines from outside the field (a link), each answered in turn as a pasted list is.
  takeLines(lines) {
    if (this.field) {
      this.queue.push(...lines.slice(1));
      this.submit(lines[0]);
      return;
    }
    this.queue.push(...lines);
    this.goOn();
  },

  // On from the menu, or from the end, to the next prompt.
  goOn() {
    if (this.waiting) {
      this.waiting(32);
    } else if (!ended.hidden) {
      restart();
    }
  },
};

// A line's text with each run of characters between blanks a word of its own, which the line
// breaks around rather than inside: a number, or a piece of a chain such as (534567-534)/99900,
// stays whole on its row unless it is wider than the transcript.
function words(text) {
  return text.split(/( +)/).filter((piece) => piece !== "").map((piece) => {
    if (piece.startsWith(" ")) return document.createTextNode(piece);
    const word = document.createElement("span");
    word.className = "word";
    word.textContent = piece;
    return word;
  });
}

// A long text in parts, each laid out only while it is in sight.
function textParts(text) {
  if (!partHeightMeasured) estimatePartHeight();
  const parts = document.createDocumentFragment();
  for (let at = 0; at < text.length; at += kPartLength) {
    const part = document.createElement("span");
    part.className = "part";
    part.textContent = text.slice(at, at + kPartLength);
    parts.append(part);
  }
  return parts;
}

// A line folded under what the program shows of it, its first and last digits and their count:
// the whole text is put in, and laid out, only once it is opened, so that lines of millions of
// digits do not stretch the page past the height a browser can lay out. Its length, as the
// program counts it, is kept with it.
function foldLine(line) {
  const {shown, length, digits} = line.fold;
  line.classList.add("folded");
  line.dataset.length = String(length);
  line.dataset.digits = String(digits);
  const fold = document.createElement("details");
  fold.className = "fold";
  const heading = document.createElement("summary");
  heading.textContent = shown;
  fold.append(heading);
  fold.addEventListener("toggle", () => {
    if (fold.open && fold.childElementCount === 1) {
      const whole = document.createElement("div");
      whole.append(line.text.length <= kPartLength ? line.text : textParts(line.text));
      fold.append(whole);
    }
  });
  line.replaceChildren(fold);
}

// Scrolls the answer into view with the menu: all of it when it fits above the dialogue's end,
// otherwise from the line typed, with the menu held at the bottom of the window.
function reveal(first) {
  const margin = 8;
  const top = first.getBoundingClientRect().top + window.scrollY - margin;
  let target = dialogueEnd.getBoundingClientRect().top + window.scrollY + margin - window.innerHeight;
  if (target > top) target = top;
  if (target > window.scrollY) window.scrollTo(0, target);
  // What the browser brings into sight, a heading focused with Tab, it brings above the menu.
  const bar = menu.getBoundingClientRect();
  document.documentElement.style.scrollPaddingBottom = `${bar.height}px`;
  uncut(bar.top, first);
}

// A row of text, or a formula, that the menu's edge (`edge`, from the window's top) cuts in two
// is scrolled wholly into sight if `first` stays in sight, and otherwise wholly under the menu.
function uncut(edge, first) {
  const x = transcript.getBoundingClientRect().left + parseFloat(getComputedStyle(transcript).paddingLeft) + 1;
  const below = document.elementFromPoint(x, edge - 1)?.closest(".line, .result, summary");
  if (!below || !transcript.contains(below)) return;
  const box = below.getBoundingClientRect();
  let rowTop = box.top;
  let rowBottom = box.bottom;
  if (below.classList.contains("line")) {
    const row = parseFloat(getComputedStyle(below).lineHeight);
    rowTop = box.top + Math.floor((edge - box.top) / row) * row;
    rowBottom = rowTop + row;
  }
  if (rowTop >= edge - 0.5 || rowBottom <= edge + 0.5) return;
  const down = rowBottom - edge;
  if (first.getBoundingClientRect().top - down >= 0) window.scrollBy(0, down);
  else window.scrollBy(0, rowTop - edge);
}

function announce(text) {
  // Emptied first, so that an answer the same as the last is spoken again.
  announcer.textContent = "";
  setTimeout(() => { announcer.textContent = text; }, 50);
}

// The key's character code, 0 to 255, as the program reads keys; 0 for a key without one (an
// arrow, a function key); null for a key that is no key of its own (Shift alone, Tab).
function keyCode(event) {
  const named = {Enter: 13, Escape: 27, Backspace: 8, Delete: 127};
  if (event.key in named) return named[event.key];
  if (event.key.length === 1) {
    const code = event.key.codePointAt(0);
    return code < 256 ? code : 0;
  }
  if (["Shift", "Control", "Alt", "Meta", "AltGraph", "CapsLock", "Tab", "Dead"].includes(event.key)) {
    return null;
  }
  return 0;
}

// Whether the student used keys last rather than a pointer, which decides whether the choice
// focused at the menu shows its frame. Before either, a touch screen is taken to be touched.
document.documentElement.classList.toggle("keyed", !coarsePointer.matches);
document.addEventListener("keydown", () => document.documentElement.classList.add("keyed"), true);
document.addEventListener("pointerdown", () => document.documentElement.classList.remove("keyed"), true);

document.addEventListener("keydown", (event) => {
  if (!page.waiting || event.ctrlKey || event.metaKey || event.timeStamp < page.menuSince) return;
  // A focused button takes Enter and Space for itself, as a button does, and so does the heading
  // that opens an explanation.
  const pressable = event.target instanceof HTMLButtonElement || event.target instanceof HTMLElement && event.target.closest("summary");
  if (pressable && (event.key === "Enter" || event.key === " ")) return;
  const code = keyCode(event);
  if (code === null) return;
  event.preventDefault();
  page.waiting(code);
});

function menuChoice(code) {
  return (event) => {
    if (page.waiting && event.timeStamp >= page.menuSince) page.waiting(code);
  };
}
document.getElementById("another").addEventListener("click", menuChoice(32));
document.getElementById("finish").addEventListener("click", menuChoice(13));

function restart() {
  ended.hidden = true;
  page.lines = transcript;
  page.newLine();
  Module.callMain([...kDialogueArguments]);
}
document.getElementById("restart").addEventListener("click", restart);

// The page's keys put their character at the field's cursor; Backspace and Enter act as the
// keyboard's.
keypad.addEventListener("pointerdown", (event) => {
  // The field keeps the focus, and with it the cursor.
  if (event.target.closest("button")) event.preventDefault();
});
keypad.addEventListener("click", (event) => {
  const key = event.target.closest("button");
  const field = page.field;
  if (!key || !field) return;
  const start = field.selectionStart;
  const end = field.selectionEnd;
  if (key.dataset.key === "enter") {
    page.submit(field.value);
    return;
  }
  if (key.dataset.key === "keyboard") {
    // The phone shows its keyboard for a field that asks for text once the field is focused anew.
    page.textKeyboard = !page.textKeyboard;
    key.setAttribute("aria-pressed", String(page.textKeyboard));
    field.inputMode = page.textKeyboard ? "text" : "none";
    field.blur();
  } else if (key.dataset.key === "backspace") {
    if (start !== end) field.setRangeText("", start, end, "end");
    else if (start > 0) field.setRangeText("", start - 1, start, "end");
  } else {
    field.setRangeText(key.dataset.key, start, end, "end");
  }
  field.focus({preventScroll: true});
});

// Another language is the same page with that language in its link: the number linked stays.
document.getElementById("language").addEventListener("change", (event) => {
  const link = new URL(location.href);
  link.searchParams.set("lingua", event.target.value);
  location.href = link.href;
});

for (const example of document.querySelectorAll("button.example")) {
  example.addEventListener("click", () => page.take(example.textContent, false));
}

// The link to a number: the page opened at it, or sent to it later, answers it; a link to
// several lines, as a list copied into it gives, answers each in turn.
// A link whose percent signs are not followed by a character's code says so, in sight.
function linkedLines() {
  const notice = document.getElementById("bad-link");
  notice.hidden = true;
  try {
    return decodeURIComponent(location.hash.slice(1)).split(/\r\n|\r|\n/)
      .map((line) => line.trim()).filter((line) => line !== "");
  } catch {
    notice.hidden = false;
    return [];
  }
}
page.queue.push(...linkedLines());
window.addEventListener("hashchange", () => {
  const lines = linkedLines();
  if (lines.length > 0) page.takeLines(lines);
});

function answerText() {
  return page.lastAnswer.lines.map((line) => line.text).join("\n") + "\n";
}

async function copyText(text, done) {
  try {
    await navigator.clipboard.writeText(text);
    announce(done);
  } catch {
    announce(pageTexts["copy-failed"]);
  }
}
document.getElementById("copy").addEventListener("click", () => {
  if (page.lastAnswer) copyText(answerText(), pageTexts.copied);
});
document.getElementById("share").addEventListener("click", () => {
  if (!page.lastAnswer) return;
  // The link opens in the language it was copied in.
  const link = new URL(location.href);
  link.searchParams.set("lingua", page.language);
  link.hash = encodeURIComponent(page.lastAnswer.number);
  copyText(link.href, pageTexts["link-copied"]);
});

// A selection within the transcript copies as its text: one line for each line however many
// parts it was laid out in, none of the typeset numbers, and a folded line whole however little
// of it is selected.
document.addEventListener("copy", (event) => {
  const selection = document.getSelection();
  if (selection.rangeCount === 0 || selection.isCollapsed) return;
  const range = selection.getRangeAt(0);
  if (!transcript.contains(range.commonAncestorContainer)) return;
  // A selection inside a folded line's heading is the line; inside its opened text, what is
  // selected.
  const common = range.commonAncestorContainer;
  const ancestor = common instanceof Element ? common : common.parentElement;
  const within = ancestor.closest(".fold > div") ? null : ancestor.closest(".line.folded");
  const folded = [...transcript.querySelectorAll(".line.folded")].filter((line) => range.intersectsNode(line));
  const copied = range.cloneContents();
  for (const result of copied.querySelectorAll(".result")) result.remove();
  copied.querySelectorAll(".line.folded").forEach((line, index) => { line.textContent = folded[index].text; });
  const lines = [...copied.querySelectorAll(".line")];
  let text = lines.length > 0 ? lines.map((line) => line.textContent).join("\n") : copied.textContent;
  if (within) text = within.text;
  event.clipboardData.setData("text/plain", text);
  event.preventDefault();
});

// On paper every explanation is open, as the transcript has it; on the screen again as it was.
let closedForScreen = [];
window.addEventListener("beforeprint", () => {
  closedForScreen = [...transcript.querySelectorAll("details.explanation:not([open])")];
  for (const fold of closedForScreen) fold.open = true;
});
window.addEventListener("afterprint", () => {
  for (const fold of closedForScreen) fold.open = false;
  closedForScreen = [];
});

function mathNode(name, text) {
  const node = document.createElementNS("http://www.w3.org/1998/Math/MathML", name);
  if (text !== undefined) node.textContent = text;
  return node;
}

function number(text) {
  if (!text.startsWith("-")) return mathNode("mn", text);
  const row = mathNode("mrow");
  row.append(mathNode("mo", "\u2212"), mathNode("mn", text.slice(1)));
  return row;
}

function fraction(numerator, denominator) {
  const frac = mathNode("mfrac");
  frac.append(numerator, number(denominator));
  return frac;
}

// One piece of a chain, "= a/b" behind the first: a formula of its own, so that a chain too
// wide for a phone wraps between its pieces.
function piece(first, ...nodes) {
  const math = mathNode("math");
  // Inline, at the left, and yet at the size of a fraction set on a line of its own.
  math.setAttribute("displaystyle", "true");
  const row = mathNode("mrow");
  if (!first) row.append(mathNode("mo", "="));
  row.append(...nodes);
  math.append(row);
  return math;
}

// A period's digits as the language's books mark them: under a line or an arc as wide as they
// are (a stretched accent is not drawn that wide), or with a dot over the first and the last.
function period(digits, mark) {
  if (mark !== "dots") {
    const node = mathNode("mn", digits);
    node.setAttribute("class", `period ${mark}`);
    return [node];
  }
  const dotted = (digit) => {
    const over = mathNode("mover");
    over.setAttribute("accent", "true");
    over.append(mathNode("mn", digit), mathNode("mo", "\u02D9"));
    return over;
  };
  if (digits.length === 1) return [dotted(digits)];
  const nodes = [dotted(digits[0])];
  if (digits.length > 2) nodes.push(mathNode("mn", digits.slice(1, -1)));
  nodes.push(dotted(digits[digits.length - 1]));
  return nodes;
}

// A decimal's digits, its period marked.
function decimal(integer, antiperiod, periodDigits, record) {
  const digits = [number(integer)];
  if (antiperiod !== "" || periodDigits !== "") digits.push(mathNode("mn", record.separator + antiperiod));
  if (periodDigits !== "") digits.push(...period(periodDigits, record.mark));
  return digits;
}

// A part of an expression as the program made it: rows, powers, numbers, fractions, decimals
// and signs.
function expressionPart(part, record) {
  switch (part.kind) {
    case "row": {
      const row = mathNode("mrow");
      row.append(...part.parts.map((inner) => expressionPart(inner, record)));
      return row;
    }
    case "power": {
      const power = mathNode("msup");
      power.append(...part.parts.map((inner) => expressionPart(inner, record)));
      return power;
    }
    case "fraction":
      return fraction(number(part.numerator), part.denominator);
    case "decimal": {
      const row = mathNode("mrow");
      row.append(...decimal(part.integer, part.antiperiod, part.period, record));
      return row;
    }
    case "sign":
      return mathNode("mo", part.text);
    default:
      return number(part.text);
  }
}

// One formula as the program made it: a fraction, its numerator a difference where the program
// gives one; a whole number; a decimal with its period marked; or an expression.
function formula(record, first) {
  if (record.kind === "whole") return piece(first, number(record.numerator));
  if (record.kind === "decimal") return piece(first, ...decimal(record.integer, record.antiperiod, record.period, record));
  if (record.kind === "expression") return piece(first, expressionPart(record.expression, record));
  if (record.subtrahend === "") return piece(first, fraction(number(record.numerator), record.denominator));
  const top = mathNode("mrow");
  top.append(number(record.numerator), mathNode("mo", "\u2212"));
  if (record.subtrahend.startsWith("-")) {
    const bracket = mathNode("mrow");
    bracket.append(mathNode("mo", "("), number(record.subtrahend), mathNode("mo", ")"));
    top.append(bracket);
  } else {
    top.append(number(record.subtrahend));
  }
  return piece(first, fraction(top, record.denominator));
}

// A typeset chain fitted to the transcript's width.
function fitChain(box, chain) {
  // The chain wraps between its formulas, but digits do not wrap inside one: a formula wider
  // than the transcript is set smaller to fit, down to a size still read with ease on a
  // phone, the others staying as large; a number too long for that stays text alone.
  // An expression too wide for that leaves its value set alone: the expression is in the
  // text above it.
  const room = box.clientWidth;
  const base = parseFloat(getComputedStyle(box).fontSize);
  const pieces = [...box.children];
  for (const [index, piece] of pieces.entries()) {
    const width = piece.getBoundingClientRect().width;
    if (width <= room) continue;
    const scale = Math.floor((room / width) * 1000) / 1000;
    if (base * scale >= kLeastTypesetSize) {
      piece.style.fontSize = `${base * scale}px`;
      if (piece.getBoundingClientRect().width <= room) continue;
    }
    if (chain[index].kind !== "expression") {
      // The line it stands for shows instead.
      box.parentElement.previousElementSibling?.classList.remove("said");
      box.parentElement.remove();
      return;
    }
    piece.remove();
  }
  // The first formula left has no "=" ahead of it.
  const first = box.firstChild.firstChild;
  if (box.firstChild !== pieces[0] && first.firstChild.textContent === "=") first.firstChild.remove();
}

// The program's chain, its formulas joined by "=".
function typeset(chain) {
  const box = document.createElement("div");
  box.className = "typeset";
  box.append(...chain.map((record, index) => formula(record, index === 0)));
  return box;
}

// The page's examples answered once, unseen, while the program waits for the first number, and a
// number longer than machine words, whose arithmetic is the big integers': each a cycle of the
// dialogue, one in each moment when the browser has nothing else to do, from a quarter of a
// second after the prompt shows (sooner than anyone has read it) until the student begins to
// type. WebAssembly compiles each function at its first call, and the browser lays out the first
// formulas and explanation with fonts and rules it has not used yet: the first answer would
// otherwise do both, more than half of its time on a slow phone. The program sets each in a box
// of the page's own, which is then laid out as the transcript is, in the next moment, but never
// painted, and gone before that moment ends; its text goes nowhere.
const whenIdle = window.requestIdleCallback ?? ((use) => setTimeout(use, 50));
function rehearse(lines) {
  whenIdle(() => {
    // Only at the first prompt, before anything is typed.
    if (lines.length === 0 || !page.submit || page.echo || page.field.value !== "") return;
    const unseen = document.createElement("div");
    unseen.className = "transcript";
    unseen.setAttribute("aria-hidden", "true");
    unseen.style.cssText = "position: fixed; top: 0; left: 0; width: 100%; visibility: hidden; contain: strict";
    const line = document.createElement("div");
    line.text = "";
    unseen.append(line);
    const sink = Object.assign(Object.create(page), {
      line, home: unseen, lines: unseen, unfitted: [],
      // The rehearsal's text goes nowhere, so no line of it can give the chain its place.
      showFormulas(record) { page.showFormulas.call(this, {...record, inLine: false}); },
    });
    Module.frazionePage = sink;
    const size = lengthBytesUTF8(lines[0]);
    const at = Module._malloc(size + 1);
    try {
      stringToUTF8(lines[0], at, size + 1);
      Module._frazione_rehearse(at, size);
    } finally {
      Module._free(at);
      Module.frazionePage = page;
    }
    // Laid out in a moment of its own: the first layout of formulas is as long as the program's
    // part.
    whenIdle(() => {
      if (page.submit && !page.echo && page.field.value === "") {
        transcript.after(unseen);
        try {
          sink.fitFormulas();
        } finally {
          unseen.remove();
        }
      }
      rehearse(lines.slice(1));
    });
  });
}

var Module = {
  frazionePage: page,
  arguments: [...kDialogueArguments],
  // The WebAssembly is in this page, deflated, in base64 (web/pack_module.mjs takes it out of
  // Emscripten's script, where it was nine tenths of the page, and puts it in #program at a
  // third of that size): it is inflated as it is compiled.
  instantiateWasm(imports, receive) {
    // A browser that cannot inflate it (Safari before 16.4, Firefox before 113, Chromium before
    // 103) says so where "Caricamento…" stood, rather than waiting for ever.
    const unable = () => {
      document.getElementById("loading").hidden = true;
      document.getElementById("unable").hidden = false;
    };
    let inflating;
    try {
      inflating = new DecompressionStream("deflate-raw");
    } catch {
      unable();
      return {};
    }
    const base64 = document.getElementById("program").textContent;
    let deflated;
    if (Uint8Array.fromBase64) {
      deflated = Uint8Array.fromBase64(base64);
    } else {
      const text = atob(base64);
      deflated = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) deflated[i] = text.charCodeAt(i);
    }
    const inflated = new Blob([deflated]).stream().pipeThrough(inflating);
    WebAssembly.instantiateStreaming(new Response(inflated, {headers: {"Content-Type": "application/wasm"}}), imports)
      .then(({instance}) => receive(instance), unable);
    return {};
  },
  preRun: [() => {
    document.getElementById("loading").hidden = true;
    page.newLine();
  }],
  // Once the program first waits, for the first line or a key.
  postRun: [() => setTimeout(() => rehearse([
    ...["example-mixed", "example-fraction", "example-expression"].map((name) => pageTexts[name]),
    `0${pageTexts.separator}(${"1234567890".repeat(3)})`,
  ]), 250)],
  // Emscripten's callMain ends the program once main returns to it, as main does when it first
  // waits, with the dialogue asleep: nothing ends then, and the exception that ending throws,
  // the first of the page's life, costs the opening a millisecond. A program that ends while it
  // runs ends as Emscripten ends it.
  quit: (status, thrown) => {
    if (typeof Asyncify === "undefined" || !Asyncify.currData) throw thrown;
  },
  print: (text) => console.log(text),
  // The program's one line on standard error, when it cannot go on (memory ran out), shows in
  // the transcript, as at a terminal.
  printErr: (text) => page.show(text + "\n"),
};

// The site's page, served over HTTP(S), keeps itself for offline use through its service worker;
// the one-file page, which has no manifest, has none.
if (document.querySelector('link[rel="manifest"]') && /^https?:$/.test(location.protocol) &&
    "serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js");
}
