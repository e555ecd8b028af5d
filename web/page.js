// The page around the program: it shows what the program writes, gives it the lines typed in the
// text field and the keys pressed at the menu, and typesets each fraction. Every text, rule and
// number comes from the program; this script only shows them.
"use strict";

const transcript = document.getElementById("transcript");
const menu = document.getElementById("menu");
const ended = document.getElementById("ended");

// Fractions longer than this stay text alone: typeset, they would be a wall of digits.
const kLongestTypesetFraction = 2000;

// "... = (T-S)/D = N/D" or "... = (T)/D", as the program writes its fraction line.
const kFractionLine = /= \((-?\d+)(?:-(-?\d+))?\)\/(\d+)(?: = (-?\d+)\/(\d+))?$/;

const page = {
  decoder: new TextDecoder(),
  line: null,        // the line being written
  history: [],       // what the program says Up and Down walk through, oldest first
  waiting: null,     // how to hand the program its key, while it waits for one

  newLine() {
    this.line = document.createElement("div");
    this.line.className = "line";
    transcript.appendChild(this.line);
  },

  // The program's output, as bytes; a character cut between two writes is held back.
  write(bytes) {
    this.show(this.decoder.decode(bytes, {stream: true}));
  },

  show(text) {
    const lines = text.split("\n");
    lines.forEach((piece, i) => {
      if (i > 0) {
        this.finishLine();
        this.newLine();
      }
      if (piece.length > 0) this.line.append(piece);
    });
  },

  // A finished line that is a fraction line gets the fraction typeset below it.
  finishLine() {
    const text = this.line.textContent;
    if (text.length > kLongestTypesetFraction) return;
    const parts = kFractionLine.exec(text);
    if (!parts) return;
    const box = typeset(parts);
    this.line.after(box);
    // Digits do not wrap inside a fraction: one wider than the transcript stays text alone.
    if (box.scrollWidth > box.clientWidth) box.remove();
  },

  readLine(prompt) {
    this.show(prompt);
    const field = document.createElement("input");
    field.type = "text";
    field.id = "number";
    field.autocomplete = "off";
    field.spellcheck = false;
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("inputmode", "decimal");
    field.setAttribute("aria-label", "Numero, per esempio 5.34(567)");
    this.line.appendChild(field);
    field.focus();
    let recalled = this.history.length;
    let draft = "";
    return new Promise((resolve) => {
      field.addEventListener("keydown", (event) => {
        // Keys that an input method is composing with are its own.
        if (event.isComposing) return;
        if (event.key === "Enter") {
          // The program goes on at once and waits for the menu key: this Enter is not that key.
          event.preventDefault();
          event.stopPropagation();
          const typed = field.value;
          field.remove();
          // As a terminal echoes it: the number behind the prompt, then the end of the line.
          this.show(typed + "\n");
          resolve(typed);
        } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
          event.preventDefault();
          if (recalled === this.history.length) draft = field.value;
          const step = event.key === "ArrowUp" ? -1 : 1;
          recalled = Math.min(Math.max(recalled + step, 0), this.history.length);
          field.value = recalled === this.history.length ? draft : this.history[recalled];
        }
      });
    });
  },

  readKey() {
    menu.hidden = false;
    // Keys go to the page, where any key but Space ends the dialogue as at a terminal; the two
    // buttons are there for a tap, or for Tab and Enter.
    transcript.focus({preventScroll: true});
    return new Promise((resolve) => {
      this.waiting = (code) => {
        this.waiting = null;
        menu.hidden = true;
        resolve(code);
      };
    });
  },

  clearHistory() { this.history = []; },
  addHistory(line) { this.history.push(line); },

  end() {
    this.finishLine();
    ended.hidden = false;
    document.getElementById("restart").focus();
  },
};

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

document.addEventListener("keydown", (event) => {
  if (!page.waiting || event.ctrlKey || event.metaKey) return;
  // A focused button takes Enter and Space for itself, as a button does.
  if (event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) {
    return;
  }
  const code = keyCode(event);
  if (code === null) return;
  event.preventDefault();
  page.waiting(code);
});

document.getElementById("another").addEventListener("click", () => page.waiting && page.waiting(32));
document.getElementById("finish").addEventListener("click", () => page.waiting && page.waiting(13));
document.getElementById("restart").addEventListener("click", () => {
  ended.hidden = true;
  page.newLine();
  Module.callMain([]);
});

function mathNode(name, text) {
  const node = document.createElementNS("http://www.w3.org/1998/Math/MathML", name);
  if (text !== undefined) node.textContent = text;
  return node;
}

function fraction(numerator, denominator) {
  const frac = mathNode("mfrac");
  frac.append(numerator, mathNode("mn", denominator));
  return frac;
}

function number(text) {
  if (!text.startsWith("-")) return mathNode("mn", text);
  const row = mathNode("mrow");
  row.append(mathNode("mo", "\u2212"), mathNode("mn", text.slice(1)));
  return row;
}

// (T-S)/D = N/D, or T/D, as a fraction of MathML.
function typeset(parts) {
  const [, whole, head, denominator, numerator] = parts;
  const math = mathNode("math");
  // Inline, at the left, and yet at the size of a fraction set on a line of its own.
  math.setAttribute("displaystyle", "true");
  const row = mathNode("mrow");
  if (head === undefined) {
    row.append(fraction(number(whole), denominator));
  } else {
    const top = mathNode("mrow");
    top.append(number(whole), mathNode("mo", "\u2212"));
    if (head.startsWith("-")) {
      const bracket = mathNode("mrow");
      bracket.append(mathNode("mo", "("), number(head), mathNode("mo", ")"));
      top.append(bracket);
    } else {
      top.append(number(head));
    }
    row.append(fraction(top, denominator), mathNode("mo", "="), fraction(number(numerator), denominator));
  }
  math.append(row);
  const box = document.createElement("div");
  box.className = "typeset";
  box.setAttribute("aria-hidden", "true");
  box.append(math);
  return box;
}

var Module = {
  frazionePage: page,
  preRun: [() => {
    document.getElementById("loading").hidden = true;
    page.newLine();
  }],
  print: (text) => console.log(text),
  // The program's one line on standard error, when it cannot go on (memory ran out), shows in
  // the transcript, as at a terminal.
  printErr: (text) => page.show(text + "\n"),
};
