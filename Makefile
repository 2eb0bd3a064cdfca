.PHONY: play test bench clean
LEVEL ?= 3
OPPONENT ?= random

play:
	sh scripts/play.sh $(LEVEL) $(OPPONENT)

test:
	sh scripts/test.sh

bench:
	sh scripts/bench.sh

clean:
	rm -rf build
