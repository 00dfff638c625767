# Per-band figures of a `levelgen --measure` table: mean and range of moves, difficulty, random-play
# win rate; then the levels far below both neighbours and the late hard pairs against their target.
import sys, statistics as st
rows = [l.rstrip('\n').split('\t') for l in open(sys.argv[1]) if not l.startswith('#')]
main = {int(r[1]): r for r in rows if r[0] == 'main'}
special = [r for r in rows if r[0] == 'special']
moves = lambda r: int(r[5])
difficulty = lambda r: float(r[9])
target = lambda r: float(r[11])
place = lambda level: (level - 1) % 10 + 1
def line(name, rs):
    mv = [moves(r) for r in rs]; wr = [float(r[7]) for r in rs]
    unproven = sum(r[6] != 'yes' for r in rs)
    print(f"{name:10s} moves mean {st.mean(mv):5.1f} range {min(mv):3d}-{max(mv):3d}  "
          f"difficulty {st.mean(difficulty(r) for r in rs):5.1f}  win rate {st.mean(wr):.3f}  unproven {unproven}")
for a, b in [(1, 10), (11, 50), (51, 200), (201, 500), (501, 1000)]:
    line(f"{a}-{b}", [main[i] for i in range(a, b + 1) if i in main])
line("specials", special)
# A level 10 or more moves below both neighbours, other than a breather (places 1 and 10 of a ten).
holes = [n for n in main if n - 1 in main and n + 1 in main and place(n) not in (1, 10)
         and moves(main[n]) + 10 <= min(moves(main[n - 1]), moves(main[n + 1]))]
print("levels 10+ moves below both neighbours:", len(holes), holes)
pairs = [main[n] for n in main if n > 800 and place(n) in (8, 9)]
if pairs:
    short = [r for r in pairs if difficulty(r) < target(r)]
    print(f"hard pairs past 800: difficulty {st.mean(difficulty(r) for r in pairs):.2f} against target "
          f"{st.mean(target(r) for r in pairs):.2f}, {len(short)} of {len(pairs)} below it, lowest "
          f"{min(difficulty(r) / target(r) for r in pairs):.1%} of its target")
sig = {}
for r in rows:
    sig.setdefault(r[10], []).append(r[0] + r[1])
print("boards shared:", sum(len(v) for v in sig.values() if len(v) > 1))
